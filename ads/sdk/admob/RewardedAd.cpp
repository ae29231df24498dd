/*
 * Loads and shows a rewarded video through a state shared with its queued events. The reward goes
 * from the presentation to the SDK's thread, where handlers receive it.
 */
#include "ads/sdk/admob/RewardedAd.h"

#include "ads/sdk/SdkThread.h"
#include "engine/core/Log.h"

namespace sdk::admob {

RewardedAd::RewardedAd(std::string adUnitId) : _state(std::make_shared<State>()) {
    _state->adUnitId = std::move(adUnitId);
}

RewardedAd::~RewardedAd() {
    _state->earnedReward.Clear();
    _state->failedToLoad.Clear();
}

void RewardedAd::LoadAd(const AdRequest& request) {
    LoadFullScreen(AdFormat::Rewarded, _state, request);
}

bool RewardedAd::IsLoaded() const {
    return _state->loaded;
}

void RewardedAd::Show() {
    if (!_state->loaded) {
        return;
    }
    // Cleared before presenting, so a failed attempt also uses up the load.
    _state->loaded = false;
    FullScreenAd ad;
    ad.kind = FullScreenKind::Rewarded;
    ad.creative = _state->creative;
    ad.onRewardEarned = [state = _state] {
        // The reward is the default one, type "reward" and amount 1.0, whatever the creative.
        SdkThread::Instance().Post([state] { state->earnedReward.Raise(Reward{}); });
    };
    const std::string failure = PresentFullScreen(std::move(ad));
    if (!failure.empty()) {
        // The rewarded ad has no failed-to-show event: a video that cannot start reports nothing.
        engine::Log::Info("rewarded test ad not shown: " + failure);
    }
}

}  // namespace sdk::admob
