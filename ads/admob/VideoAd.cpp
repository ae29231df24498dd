/*
 * Each load builds a fresh rewarded ad object in place of the last. ShowAd keeps the callback
 * until the reward event, or answers NotReady if nothing is loaded; both go through OnAdResult to
 * DeliverResult, which calls back and loads the next ad.
 */
#include "ads/admob/VideoAd.h"

#include "ads/AdLoadFailureLog.h"
#include "ads/AdmobController.h"
#include "ads/sdk/admob/MobileAdsEventExecutor.h"

namespace catalogue::AD::Admob {

void VideoAd::Initialize() {
    LoadAd();
}

void VideoAd::LoadAd() {
    // The old object goes together with its subscriptions, so the handlers have to be attached
    // again on every load.
    _rewardedAd = std::make_unique<sdk::admob::RewardedAd>(_admobController.Keys.RewardedAdId);
    _rewardedAd->OnUserEarnedReward().Subscribe(
        [this](const sdk::admob::Reward& reward) { OnAdWatched(reward); });
    _rewardedAd->OnAdFailedToLoad().Subscribe(
        [this](const sdk::admob::LoadAdError& error) { OnRewardAdFailedToLoad(error); });
    _rewardedAd->LoadAd(_admobController.GetBuildedRequest());
}

bool VideoAd::IsLoaded() const {
    return _rewardedAd && _rewardedAd->IsLoaded();
}

void VideoAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = std::move(resultAction);
    if (IsLoaded()) {
        _rewardedAd->Show();
        return;
    }
    OnAdResult(AdsResult::NotReady);
}

void VideoAd::OnAdWatched(const sdk::admob::Reward&) {
    OnAdResult(AdsResult::Watched);
}

void VideoAd::OnRewardAdFailedToLoad(const sdk::admob::LoadAdError& args) {
    LogAdLoadFailure("rewardedAd loadAdError Message is ", args);
}

void VideoAd::OnAdResult(AdsResult result) {
    // Waiting for the update also keeps LoadAd from destroying the ad object while it is still
    // raising its reward event.
    sdk::admob::MobileAdsEventExecutor::ExecuteInUpdate([this, self = _self, result] {
        if (self.IsAlive()) {
            DeliverResult(result);
        }
    });
}

void VideoAd::DeliverResult(AdsResult result) {
    const AdsResultAction resultAction = std::move(_resultAction);
    // Emptied before the call, so a callback is answered once at most and may itself store a new
    // one through ShowAd.
    _resultAction = nullptr;
    if (resultAction) {
        resultAction(result);
    }
    LoadAd();
}

}  // namespace catalogue::AD::Admob
