/*
 * Runs one interstitial placement through a cycle of load, show, report and reload. Initialize
 * asks for the first ad, the load callbacks keep _isAdLoaded up to date, and ShowAd either shows
 * the ad or reports NotReady. That refusal and the show callbacks all end in OnAdResult, which
 * restarts time, answers the caller and requests the next ad.
 */
#include "ads/vendorads/InterAd.h"

#include "ads/sdk/vendorads/Advertisement.h"
#include "engine/core/Time.h"

namespace catalogue::AD::VendorAds {

using sdk::vendorads::Advertisement;

void InterAd::Initialize() {
    LoadAd();
}

void InterAd::LoadAd() {
    if (!Advertisement::IsInitialized()) {
        return;
    }
    _isAdLoaded = false;
    Advertisement::Load(PlacementId, this);
}

void InterAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = std::move(resultAction);
    if (!_isAdLoaded) {
        OnAdResult(AdsResult::NotReady);
        return;
    }
    BlockScreen();
    // Counted as loaded while the ad is on screen.
    Advertisement::Show(PlacementId, this);
}

void InterAd::OnAdsAdLoaded(const std::string&) {
    _isAdLoaded = true;
}

void InterAd::OnAdsFailedToLoad(const std::string&, sdk::vendorads::LoadError, const std::string&) {
    _isAdLoaded = false;
}

void InterAd::OnShowFailure(const std::string&, sdk::vendorads::ShowError, const std::string&) {
    OnAdResult(AdsResult::Error);
}

void InterAd::OnShowStart(const std::string&) {}

void InterAd::OnShowClick(const std::string&) {}

void InterAd::OnShowComplete(const std::string&, sdk::vendorads::ShowCompletionState) {
    OnAdResult(AdsResult::Watched);
}

void InterAd::OnAdResult(AdsResult result) {
    UnblockScreen();
    // Moved out and cleared before the call, so a callback that calls ShowAd again can store a new
    // action that is not wiped afterwards.
    const AdsResultAction resultAction = std::move(_resultAction);
    _resultAction = nullptr;
    if (resultAction) {
        resultAction(result);
    }
    LoadAd();
}

void InterAd::BlockScreen() {
    engine::Time::SetTimeScale(0.0f);
}

void InterAd::UnblockScreen() {
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace catalogue::AD::VendorAds
