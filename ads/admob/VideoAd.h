#pragma once
// The AdMob rewarded unit. Every load builds a new rewarded object (without looking at the AdMob
// switch). A reward earned is handed from the SDK's thread to the main thread before the pending
// callback hears Watched and the next ad is requested; a video closed before its reward reports
// nothing, and its callback stays pending until the next request replaces it. The app's time runs
// on while the video plays. Main thread only, apart from the SDK's handlers.

#include <memory>

#include "ads/IAds.h"
#include "ads/sdk/admob/RewardedAd.h"
#include "engine/core/Lifetime.h"

namespace catalogue {
class AdmobController;
}

namespace catalogue::AD::Admob {

class VideoAd : public IAds, public engine::Lifetime {
public:
    explicit VideoAd(AdmobController& admobController) : _admobController(admobController) {}

    void ShowAd(AdsResultAction resultAction) override;
    bool IsLoaded() const override;
    void LoadAd() override;
    void Initialize() override;

    void OnAdWatched(const sdk::admob::Reward& reward);
    void OnRewardAdFailedToLoad(const sdk::admob::LoadAdError& args);
    // Any thread: queues the delivery of `result` to the main thread.
    void OnAdResult(AdsResult result);

private:
    void DeliverResult(AdsResult result);

    AdmobController& _admobController;
    const engine::LifetimeWatch _self = Watch();
    AdsResultAction _resultAction;
    // Last, so it goes first: its handlers reach the members above.
    std::unique_ptr<sdk::admob::RewardedAd> _rewardedAd;
};

}  // namespace catalogue::AD::Admob
