/*
 * Runs a coroutine that counts unscaled frame time up to the fixed duration, raising events on the
 * way; a Load during another returns InProgress at once and raises nothing.
 */
#include "app/PlaceholderStartLoader.h"

#include <algorithm>

#include "engine/core/Awaiters.h"
#include "engine/core/Time.h"

namespace catalogue {

engine::Task<LoadResult> PlaceholderStartLoader::Load() {
    if (_isLoading) {
        co_return LoadResult::InProgress;
    }
    _isLoading = true;
    _cancelRequested = false;
    _onLoadingStart.Raise();
    float waited = 0.0f;
    int reported = -1;
    while (waited < _seconds && !_cancelRequested) {
        co_await engine::NextFrame();
        waited += engine::Time::UnscaledDeltaTime();
        // Rounds down and caps at 100: 0.5 s of 2 s reports 25.
        const int percent = static_cast<int>(std::min(waited / _seconds, 1.0f) * 100.0f);
        if (percent != reported) {
            reported = percent;
            _onProgressUpdate.Raise(percent);
        }
    }
    const LoadResult result = _cancelRequested ? LoadResult::Cancel : _result;
    // The flags change before the end events, so handlers already see the load as finished.
    _isLoading = false;
    _isLoaded = true;
    if (result == LoadResult::Success) {
        _onSuccessLoadEnd.Raise();
    }
    _onLoadEnd.Raise(result);
    co_return result;
}

}  // namespace catalogue
