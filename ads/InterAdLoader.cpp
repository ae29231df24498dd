/*
 * Load drives one wait from its start event to its end event, and the token source it holds
 * meanwhile doubles as the flag that IsLoading reads. The polling sits in
 * WaitInterAdLoadingOrCooldown, which sees the token alone; Cancel reaches it through the shared
 * source.
 */
#include "ads/InterAdLoader.h"

#include <chrono>

#include "ads/AdsController.h"
#include "engine/core/Awaiters.h"

namespace catalogue {
namespace {
constexpr std::chrono::milliseconds Pause{1000};
}

engine::Task<LoadResult> InterAdLoader::Load() {
    _isLoaded = false;
    _cancellationToken.emplace();
    const engine::CancellationToken token = _cancellationToken->Token();
    _onLoadingStart.Raise();
    LoadResult result = LoadResult::Cancel;
    try {
        result = co_await WaitInterAdLoadingOrCooldown(token);
    } catch (...) {
        // Dropped on the exception path too, or IsLoading would stay true after the wait had
        // ended.
        _cancellationToken.reset();
        throw;
    }
    if (result == LoadResult::Success) {
        _onSuccessLoadEnd.Raise();
    }
    // Handlers of both end events run while IsLoading is still true and IsLoaded still false.
    _onLoadEnd.Raise(result);
    _isLoaded = true;
    _cancellationToken.reset();
    co_return result;
}

void InterAdLoader::Cancel() {
    if (_cancellationToken) {
        _cancellationToken->Cancel();
    }
}

engine::Task<LoadResult> InterAdLoader::WaitInterAdLoadingOrCooldown(
    engine::CancellationToken cancellationToken) {
    int counter = 0;
    // Checked before the first pause: a loaded ad or a longest wait of 0 ends the loop at once,
    // without progress.
    while (counter < _maxCooldownInSeconds && !_adsController.IsInterAdLoaded() &&
           !cancellationToken.IsCancellationRequested()) {
        try {
            co_await engine::Delay(Pause, cancellationToken);
        } catch (const engine::OperationCancelled&) {
            // A cancel during a pause ends the wait like one seen at a check: with Cancel, so
            // the page showing this loader hears the end and offers its restart.
            break;
        }
        ++counter;
        if (!_onProgressUpdate.IsEmpty()) {
            // The fraction is cut off, so 2 of 7 seconds, 28.57, is reported as 28.
            _onProgressUpdate.Raise(static_cast<int>(static_cast<float>(counter) * 100.0f /
                                                     static_cast<float>(_maxCooldownInSeconds)));
        }
    }
    co_return cancellationToken.IsCancellationRequested() ? LoadResult::Cancel
                                                          : LoadResult::Success;
}

}  // namespace catalogue
