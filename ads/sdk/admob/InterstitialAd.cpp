/*
 * An ad object is a handle on a shared state: a load fills it and a show uses it up. Lambdas
 * queued for the SDK's thread hold their own reference, so the state outlives the ad while they
 * wait.
 */
#include "ads/sdk/admob/InterstitialAd.h"

#include "ads/sdk/SdkThread.h"

namespace sdk::admob {

InterstitialAd::InterstitialAd(std::string adUnitId) : _state(std::make_shared<State>()) {
    _state->adUnitId = std::move(adUnitId);
}

InterstitialAd::~InterstitialAd() {
    // The handlers must go here because a queued event may still hold the state.
    _state->failedToLoad.Clear();
    _state->closed.Clear();
    _state->failedToShow.Clear();
}

void InterstitialAd::LoadAd(const AdRequest& request) {
    LoadFullScreen(AdFormat::Interstitial, _state, request);
}

bool InterstitialAd::IsLoaded() const {
    return _state->loaded;
}

void InterstitialAd::Show() {
    if (!_state->loaded) {
        SdkThread::Instance().Post(
            [state = _state] { state->failedToShow.Raise(AdError("the ad is not loaded")); });
        return;
    }
    // Cleared before presenting, so each load allows one attempt, even a failed one.
    _state->loaded = false;
    FullScreenAd ad;
    ad.kind = FullScreenKind::Interstitial;
    ad.creative = _state->creative;
    ad.onClosed = [state = _state](bool) {
        SdkThread::Instance().Post([state] { state->closed.Raise(); });
    };
    const std::string failure = PresentFullScreen(std::move(ad));
    if (!failure.empty()) {
        SdkThread::Instance().Post(
            [state = _state, failure] { state->failedToShow.Raise(AdError(failure)); });
    }
}

}  // namespace sdk::admob
