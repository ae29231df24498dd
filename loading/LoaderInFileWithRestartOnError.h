#pragma once
// Wraps (and owns) a file loader and starts it again after every failed load, waiting 1, 2, 4 …
// seconds up to a longest wait (32 s unless given) on the engine's unscaled clock; a success or a
// cancellation resets the wait to 1 s. Attempts never stop while failures go on, so users that
// only listen to OnSuccessLoadEnd see nothing until one succeeds. The wait between attempts
// cannot be cancelled. Main thread only.

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "loading/ILoaderInFile.h"

class LoaderInFileWithRestartOnError final : public ILoaderInFile, public engine::Lifetime {
public:
    static constexpr int DefaultMaxCooldown = 32;

    explicit LoaderInFileWithRestartOnError(std::unique_ptr<ILoaderInFile> fileLoader,
                                            int maxCooldown = DefaultMaxCooldown);

    engine::Event<>& OnLoadingStart() override { return _onLoadingStart; }
    engine::Event<int>& OnProgressUpdate() override { return _onProgressUpdate; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _onLoadEnd; }
    engine::Event<>& OnSuccessLoadEnd() override { return _onSuccessLoadEnd; }

    bool IsLoading() const override { return _fileLoader->IsLoading(); }
    bool IsLoaded() const override { return _fileLoader->IsLoaded(); }
    bool IsRefused() const override { return _fileLoader->IsRefused(); }
    const std::optional<std::filesystem::path>& PathToLoadedFile() const override {
        return _fileLoader->PathToLoadedFile();
    }
    engine::Task<LoadResult> Load() override { return _fileLoader->Load(); }
    void Cancel() override { _fileLoader->Cancel(); }

    // Seconds the next restart waits.
    int CooldownBeforeNextRequest() const { return _cooldownBeforeNextRequest; }

private:
    void RestartLoadingIfError(LoadResult result) { RestartAfterWait(result); }
    engine::Task<void> RestartAfterWait(LoadResult result);
    void UpCooldown();

    void ForwardLoadingStart() { _onLoadingStart.Raise(); }
    void ForwardProgress(int percent) { _onProgressUpdate.Raise(percent); }
    void ForwardLoadEnd(LoadResult result) { _onLoadEnd.Raise(result); }
    void ForwardSuccessLoadEnd() { _onSuccessLoadEnd.Raise(); }

    const std::unique_ptr<ILoaderInFile> _fileLoader;
    const int _maxCooldown;
    int _cooldownBeforeNextRequest = 1;
    engine::Event<> _onLoadingStart;
    engine::Event<int> _onProgressUpdate;
    engine::Event<LoadResult> _onLoadEnd;
    engine::Event<> _onSuccessLoadEnd;
};
