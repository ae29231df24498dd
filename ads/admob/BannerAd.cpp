/*
 * Initialize creates the banner view, attaches the handlers and sends the first request. The
 * loaded handler then removes itself, which is what limits the report to one.
 */
#include "ads/admob/BannerAd.h"

#include "ads/AdLoadFailureLog.h"
#include "ads/AdmobController.h"

namespace catalogue::AD::Admob {

void BannerAd::Initialize() {
    _bannerAd = std::make_unique<sdk::admob::BannerView>(
        _admobController.Keys.BannerId, sdk::admob::AdSize::Banner, sdk::admob::AdPosition::Bottom);
    // The id is kept because OnBannerLoaded needs it to unsubscribe.
    _loadedSubscription = _bannerAd->OnBannerAdLoaded().Subscribe([this] { OnBannerLoaded(); });
    _bannerAd->OnBannerAdLoadFailed().Subscribe(
        [this](const sdk::admob::LoadAdError& error) { OnBannerFailedToLoad(error); });
    LoadAd();
}

// Needs the view that Initialize creates; unlike Show and Hide, it does not check for it.
void BannerAd::LoadAd() {
    _bannerAd->LoadAd(_admobController.GetBuildedRequest());
}

void BannerAd::OnBannerLoaded() {
    // Hidden before the event is raised, so a subscriber that calls Show from its handler has the
    // last word.
    _bannerAd->Hide();
    _onLoadedEvent.Raise(this);
    // Refreshes of the banner report nothing more.
    _bannerAd->OnBannerAdLoaded().Unsubscribe(_loadedSubscription);
}

void BannerAd::OnBannerFailedToLoad(const sdk::admob::LoadAdError& args) {
    LogAdLoadFailure("bannerAd loadAdError Message is ", args);
}

void BannerAd::Show() {
    if (_bannerAd) {
        _bannerAd->Show();
    }
}

void BannerAd::Hide() {
    if (_bannerAd) {
        _bannerAd->Hide();
    }
}

}  // namespace catalogue::AD::Admob
