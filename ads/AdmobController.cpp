/*
 * Builds AdMob's units, restores the stored consent choice, and starts the SDK and the units when
 * AdMob is enabled. The constructor only creates the units; Initialize sets them going. Consent is
 * a bool in memory and a string elsewhere: IsAdmobNpa makes the text that both the preferences and
 * each request's "npa" extra carry.
 */
#include "ads/AdmobController.h"

#include "ads/admob/BannerAd.h"
#include "ads/admob/InterAd.h"
#include "ads/admob/VideoAd.h"
#include "ads/sdk/admob/MobileAds.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"

namespace catalogue {

AdmobController::AdmobController(const AdmobSettingsParameters& parameters, bool isTest)
    : Parameters(parameters), Keys(isTest ? parameters.TestAdmobKeys() : parameters.Keys()) {
    _bannerAd = std::make_shared<AD::Admob::BannerAd>(*this);
    _interAd = std::make_shared<AD::Admob::InterAd>(*this);
    _videoAd = std::make_shared<AD::Admob::VideoAd>(*this);
    _nativeAdController = std::make_unique<AD::Admob::NativeAdController>(*this);
    // With no stored key the choice reads as allowed, yet NeedShowConsentPage still asks for one
    // while AdMob is enabled.
    const engine::Prefs& prefs = engine::Prefs::Instance();
    // Stored directly: reading the choice neither announces nor rewrites it.
    _isPersonalizeAds = !prefs.HasKey(IsAdmobNpaKey) || prefs.GetString(IsAdmobNpaKey, "") == "0";
}

void AdmobController::SetIsPersonalizeAds(bool isPersonalizeAds) {
    // Goes first because IsAdmobNpa below reads the field it sets: false is stored as "1".
    BaseAdController::SetIsPersonalizeAds(isPersonalizeAds);
    engine::Prefs& prefs = engine::Prefs::Instance();
    prefs.SetString(IsAdmobNpaKey, IsAdmobNpa());
    prefs.Save();
}

bool AdmobController::NeedShowConsentPage() const {
    return Parameters.IsEnabled() && !engine::Prefs::Instance().HasKey(IsAdmobNpaKey);
}

std::string AdmobController::IsAdmobNpa() const {
    return IsPersonalizeAds() ? "0" : "1";
}

void AdmobController::SetBlockingImage(engine::CanvasGroup* blockingImage) {
    // The cast holds because the constructor puts an AD::Admob::InterAd in _interAd.
    static_cast<AD::Admob::InterAd&>(*_interAd).BlockingImage = blockingImage;
}

void AdmobController::Initialize() {
    if (!Parameters.IsEnabled()) {
        return;
    }
    // The start's outcome is not waited for: a failed start only shows as units that never load.
    sdk::admob::MobileAds::Initialize([](const sdk::admob::InitializationStatus&) {});
    _bannerAd->Initialize();
    _interAd->Initialize();
    _videoAd->Initialize();
    _nativeAdController->LoadAd(4);
}

sdk::admob::AdRequest AdmobController::GetBuildedRequest() const {
    return sdk::admob::AdRequest::Builder().AddExtra("npa", IsAdmobNpa()).Build();
}

}  // namespace catalogue
