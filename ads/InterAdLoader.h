#pragma once
// The start-up's wait for the first interstitial, dressed as a loader so the start loading page
// shows it: it asks the facade once a second whether an interstitial is loaded and succeeds as
// soon as one is, or when the longest wait has passed. Progress is the share of the longest wait
// elapsed, after each whole second (14, 28, 42, 57, 71, 85, 100 for 7 seconds). Every Load starts
// a new wait. A cancellation ends the wait with Cancel (OnLoadEnd(Cancel), no success), also when
// it cuts a pause short. Waits on the engine's unscaled clock; main thread only.

#include <optional>

#include "engine/core/CancellationToken.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "loading/ILoader.h"

namespace catalogue {

class AdsController;

class InterAdLoader : public ILoader, public engine::Lifetime {
public:
    InterAdLoader(AdsController& adsController, int maxCooldownInSeconds)
        : _adsController(adsController), _maxCooldownInSeconds(maxCooldownInSeconds) {}

    engine::Event<>& OnLoadingStart() override { return _onLoadingStart; }
    engine::Event<int>& OnProgressUpdate() override { return _onProgressUpdate; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _onLoadEnd; }
    engine::Event<>& OnSuccessLoadEnd() override { return _onSuccessLoadEnd; }
    bool IsLoading() const override { return _cancellationToken.has_value(); }
    bool IsLoaded() const override { return _isLoaded; }
    // Ends with Success or Cancel.
    engine::Task<LoadResult> Load() override;
    void Cancel() override;

    engine::Task<LoadResult> WaitInterAdLoadingOrCooldown(
        engine::CancellationToken cancellationToken);

private:
    AdsController& _adsController;
    const int _maxCooldownInSeconds;
    std::optional<engine::CancellationTokenSource> _cancellationToken;
    bool _isLoaded = false;
    engine::Event<> _onLoadingStart;
    engine::Event<int> _onProgressUpdate;
    engine::Event<LoadResult> _onLoadEnd;
    engine::Event<> _onSuccessLoadEnd;
};

}  // namespace catalogue
