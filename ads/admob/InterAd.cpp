/*
 * One SDK ad object, created in Initialize, serves every load and show. ShowAd stores the callback
 * and blocks the screen; an ad closed, a failed show and an ad not loaded then all meet in
 * OnAdResult, which queues DeliverResult. Load failures stay outside this path, since no callback
 * waits on them.
 */
#include "ads/admob/InterAd.h"

#include "ads/AdLoadFailureLog.h"
#include "ads/AdmobController.h"
#include "ads/sdk/admob/MobileAdsEventExecutor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace catalogue::AD::Admob {

void InterAd::Initialize() {
    _interstitialAd =
        std::make_unique<sdk::admob::InterstitialAd>(_admobController.Keys.InterstitialAdId);
    // The handlers are attached before the first LoadAd, so its outcome finds them in place.
    _interstitialAd->OnAdClosed().Subscribe([this] { OnInterAdClosed(); });
    _interstitialAd->OnAdFailedToShow().Subscribe(
        [this](const sdk::admob::AdError& error) { OnInterAdFailedToShow(error); });
    _interstitialAd->OnAdFailedToLoad().Subscribe(
        [this](const sdk::admob::LoadAdError& error) { OnInterAdFailedToLoad(error); });
    LoadAd();
}

void InterAd::LoadAd() {
    if (_interstitialAd) {
        _interstitialAd->LoadAd(_admobController.GetBuildedRequest());
    }
}

bool InterAd::IsLoaded() const {
    return _interstitialAd && _interstitialAd->IsLoaded();
}

void InterAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = std::move(resultAction);
    // Blocks before the check, so the NotReady path is blocked as well until DeliverResult undoes
    // it.
    BlockScreen();
    if (IsLoaded()) {
        _interstitialAd->Show();
        return;
    }
    OnAdResult(AdsResult::NotReady);
}

void InterAd::BlockScreen() {
    engine::Time::SetTimeScale(0.0f);
    // The blocker is held weakly and may be gone; time stops either way.
    if (engine::CanvasGroup* blocker = BlockingImage.Get()) {
        blocker->SetBlocksRaycasts(true);
    }
}

void InterAd::UnblockScreen() {
    engine::Time::SetTimeScale(1.0f);
    if (engine::CanvasGroup* blocker = BlockingImage.Get()) {
        blocker->SetBlocksRaycasts(false);
    }
}

void InterAd::OnInterAdClosed() {
    OnAdResult(AdsResult::Watched);
}

void InterAd::OnInterAdFailedToShow(const sdk::admob::AdError& args) {
    engine::Log::Warning("interstitialAd FailedToShowError Message is " + args.GetMessage());
    OnAdResult(AdsResult::Error);
}

void InterAd::OnInterAdFailedToLoad(const sdk::admob::LoadAdError& args) {
    LogAdLoadFailure("interstitialAd FailedToLoadError Message is ", args);
}

void InterAd::OnAdResult(AdsResult result) {
    // The lambda carries its own copy of the watch, so it can test whether the unit still exists
    // before touching any member.
    sdk::admob::MobileAdsEventExecutor::ExecuteInUpdate([this, self = _self, result] {
        if (self.IsAlive()) {
            DeliverResult(result);
        }
    });
}

void InterAd::DeliverResult(AdsResult result) {
    UnblockScreen();
    // Read when the action runs: a request made meanwhile has replaced the callback.
    const AdsResultAction resultAction = std::move(_resultAction);
    // A moved-from callback need not be empty, so it is cleared here. This comes before the call,
    // so a ShowAd made inside the callback keeps the new one it stores.
    _resultAction = nullptr;
    if (resultAction) {
        resultAction(result);
    }
    // Also reached after NotReady, so asking for an ad that was not loaded requests one.
    LoadAd();
}

}  // namespace catalogue::AD::Admob
