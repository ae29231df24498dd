/*
 * Relays the four events of the wrapped loader and hangs the restart on the relayed load end: the
 * handler set on this object's own OnLoadEnd starts a coroutine that waits and then loads again.
 * The end of that load comes back along the same path, so the retries repeat without a loop in the
 * code.
 */
#include "loading/LoaderInFileWithRestartOnError.h"

#include <algorithm>
#include <utility>

#include "engine/core/Awaiters.h"

// A longest wait below 1 counts as 1; a 0 would let UpCooldown bring the wait down to 0.
LoaderInFileWithRestartOnError::LoaderInFileWithRestartOnError(
    std::unique_ptr<ILoaderInFile> fileLoader, int maxCooldown)
    : _fileLoader(std::move(fileLoader)), _maxCooldown(std::max(1, maxCooldown)) {
    _fileLoader->OnLoadingStart().Subscribe(this,
                                            &LoaderInFileWithRestartOnError::ForwardLoadingStart);
    _fileLoader->OnProgressUpdate().Subscribe(this,
                                              &LoaderInFileWithRestartOnError::ForwardProgress);
    _fileLoader->OnLoadEnd().Subscribe(this, &LoaderInFileWithRestartOnError::ForwardLoadEnd);
    _fileLoader->OnSuccessLoadEnd().Subscribe(
        this, &LoaderInFileWithRestartOnError::ForwardSuccessLoadEnd);
    // The first handler of its own OnLoadEnd, so it runs before every handler users add.
    _onLoadEnd.Subscribe(this, &LoaderInFileWithRestartOnError::RestartLoadingIfError);
}

engine::Task<void> LoaderInFileWithRestartOnError::RestartAfterWait(LoadResult result) {
    if (result == LoadResult::Success || result == LoadResult::Cancel) {
        _cooldownBeforeNextRequest = 1;
        co_return;
    }
    // A refused key was logged once; no later attempt can do better.
    if (_fileLoader->IsRefused()) {
        co_return;
    }
    co_await engine::WaitSecondsUnscaled(static_cast<float>(_cooldownBeforeNextRequest));
    // Raised before the load, whose end already reads the new value: with a longest wait of 5 the
    // waits run 1, 2, 4, 5, 5.
    UpCooldown();
    co_await _fileLoader->Load();
}

void LoaderInFileWithRestartOnError::UpCooldown() {
    _cooldownBeforeNextRequest = std::min(_cooldownBeforeNextRequest * 2, _maxCooldown);
}
