/*
 * Runs the video placement through load, show, report and reload, without touching the time scale.
 * ShowAd stores the caller's action, and every outcome, including a refusal, reaches it through
 * OnAdResult, which then requests the next ad.
 */
#include "ads/vendorads/VideoAd.h"

#include "ads/sdk/vendorads/Advertisement.h"

namespace catalogue::AD::VendorAds {

using sdk::vendorads::Advertisement;

void VideoAd::Initialize() {
    LoadAd();
}

void VideoAd::LoadAd() {
    if (!Advertisement::IsInitialized()) {
        return;
    }
    // Cleared before the request, so that a load answered inside the Load call would not have its
    // true overwritten.
    _isAdLoaded = false;
    Advertisement::Load(PlacementId, this);
}

void VideoAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = std::move(resultAction);
    if (!_isAdLoaded) {
        OnAdResult(AdsResult::NotReady);
        return;
    }
    Advertisement::Show(PlacementId, this);
}

void VideoAd::OnAdsAdLoaded(const std::string&) {
    _isAdLoaded = true;
}

void VideoAd::OnAdsFailedToLoad(const std::string&, sdk::vendorads::LoadError, const std::string&) {
    _isAdLoaded = false;
}

void VideoAd::OnShowFailure(const std::string&, sdk::vendorads::ShowError, const std::string&) {
    OnAdResult(AdsResult::NotReady);
}

void VideoAd::OnShowStart(const std::string&) {}

void VideoAd::OnShowClick(const std::string&) {}

void VideoAd::OnShowComplete(const std::string&, sdk::vendorads::ShowCompletionState) {
    OnAdResult(AdsResult::Watched);
}

void VideoAd::OnAdResult(AdsResult result) {
    // The member is emptied before the call, so each stored action runs at most once even if the
    // callback starts another show.
    const AdsResultAction resultAction = std::move(_resultAction);
    _resultAction = nullptr;
    if (resultAction) {
        resultAction(result);
    }
    LoadAd();
}

}  // namespace catalogue::AD::VendorAds
