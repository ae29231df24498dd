/*
 * Connects the app's ad requests to the networks' units. Awake builds the mediations and the
 * network controllers and registers the facade as the receiver of page-close requests and native
 * views. StartLoadingAds then puts each network's units into the waterfalls and starts the
 * network, after which show requests pass straight to the mediation of their format. OnDestroy
 * withdraws the registrations.
 */
#include "ads/AdsController.h"

#include "ads/sdk/AdScreen.h"
#include "loading/MessageBoxPresenter.h"

namespace catalogue {

void AdsController::Awake() {
    _instance = this;
    _bannerAd = std::make_unique<BannerAdMediation>();
    _interAd = std::make_unique<InterAdMediation>(adSettings);
    _videoAd = std::make_unique<VideoAdMediation>(adSettings);
    _admobController = std::make_unique<AdmobController>(adSettings.AdmobSettingParameters(),
                                                         adSettings.IsTestAds());
    _vendorAdsController = std::make_unique<VendorAdsController>(
        adSettings.VendorAdsSettingParameters(), adSettings.IsTestAds());
    // The order here is the waterfall order, AdMob before VendorAds. The pointers don't own; the
    // unique_ptr members do.
    _baseAdsController = {_admobController.get(), _vendorAdsController.get()};
    InterAdRequester::SetCurrent(this);
    NativeAdViewRegistry::SetCurrent(this);
}

void AdsController::Start() {
    if (sdk::AdScreen* screen = sdk::AdScreen::Current()) {
        _screenSubscriptions.Add(screen->OnFullScreenAdClosed(),
                                 [](sdk::FullScreenKind kind, bool completed) {
                                     // Interstitials and videos watched to the end pass silently.
                                     if (kind == sdk::FullScreenKind::Rewarded && !completed) {
                                         ExplainUnfinishedVideo();
                                     }
                                 });
    }
}

void AdsController::ExplainUnfinishedVideo() {
    // Whatever a network then reports, the user hears the same of an unfinished video.
    using engine::SystemLanguage;
    MessageBoxPresenter::Current().Show(
        {{SystemLanguage::English, "Video closed early"},
         {SystemLanguage::Indonesian, "Video ditutup lebih awal"}},
        {{SystemLanguage::English,
          "The reward comes only with the whole video. Next time, watch it to the end."},
         {SystemLanguage::Indonesian,
          "Hadiah hanya diberikan jika video ditonton sampai habis. Lain kali, tonton sampai "
          "selesai."}});
}

void AdsController::OnDestroy() {
    _screenSubscriptions.Clear();
    // Each registration is cleared only while it still points here, so a facade that registered
    // later keeps its place.
    if (&InterAdRequester::Current() == this) {
        InterAdRequester::SetCurrent(nullptr);
    }
    if (&NativeAdViewRegistry::Current() == this) {
        NativeAdViewRegistry::SetCurrent(nullptr);
    }
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool AdsController::NeedShowConsentPage() const {
    return _admobController->NeedShowConsentPage() || _vendorAdsController->NeedShowConsentPage();
}

// A second call would add every unit to its waterfall again.
void AdsController::StartLoadingAds() {
    _admobController->SetBlockingImage(blockingImage);
    for (BaseAdController* controller : _baseAdsController) {
        // Waterfalls come before Initialize because a banner raises its loaded event only once, so
        // the mediation must already be subscribed.
        AddAdToWaterfall(*controller);
        controller->Initialize();
    }
}

bool AdsController::IsInterAdLoaded() const {
    return _interAd->IsLoaded();
}

void AdsController::ShowInterAd(AdsResultAction resultAction) {
    _interAd->ShowAd(std::move(resultAction));
}

void AdsController::RequestInterAd() {
    // With a cooldown of 5 seconds, a close 4.9 seconds ago refuses the request and one 5 seconds
    // ago lets it through. Without an ad screen this check is skipped and the mediation alone
    // decides.
    if (const sdk::AdScreen* screen = sdk::AdScreen::Current();
        screen != nullptr &&
        (screen->IsFullScreenAdUp() ||
         screen->SecondsSinceFullScreenAdClosed() < _interAd->CoolDownSeconds())) {
        return;
    }
    ShowInterAd(nullptr);
}

void AdsController::ShowVideoAd(AdsResultAction resultAction) {
    _videoAd->ShowAd(std::move(resultAction));
}

void AdsController::RegisterNewNative(NativeComponentsContainer& nativeToRegister) {
    _admobController->GetNativeAdController().RegisterNewNative(nativeToRegister);
}

void AdsController::AddAdToWaterfall(BaseAdController& adController) {
    _bannerAd->AddToWaterfall(adController.BannerAd());
    _interAd->AddToWaterfall(adController.InterAd());
    _videoAd->AddToWaterfall(adController.VideoAd());
}

}  // namespace catalogue
