/*
 * Keeps the consent choice in step in three places: the inherited flag, the stored preference and
 * the SDK's metadata. The start has two stages: Initialize asks the SDK to start with this object
 * as its listener, and the ad units are initialised when the success callback arrives.
 */
#include "ads/VendorAdsController.h"

#include "ads/sdk/vendorads/Advertisement.h"
#include "ads/vendorads/BannerAd.h"
#include "ads/vendorads/InterAd.h"
#include "ads/vendorads/VideoAd.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace catalogue {

VendorAdsController::VendorAdsController(const VendorAdsSettingParameters& parameters, bool isTest)
    : Parameters(parameters), _isTestAd(isTest) {
    const engine::Prefs& prefs = engine::Prefs::Instance();
    // Stored directly: reading the choice neither announces nor rewrites it.
    _isPersonalizeAds = !prefs.HasKey(IsVendorAdsConsentKey) ||
                        prefs.GetString(IsVendorAdsConsentKey, "") == "true";
    // Sent from the constructor, so the SDK has the choice before Initialize can start it.
    ChangeMetaDataPersonalizeAds(_isPersonalizeAds);
    _bannerAd = std::make_shared<AD::VendorAds::BannerAd>(*this);
    _interAd = std::make_shared<AD::VendorAds::InterAd>(*this);
    _videoAd = std::make_shared<AD::VendorAds::VideoAd>(*this);
}

void VendorAdsController::SetIsPersonalizeAds(bool isPersonalizeAds) {
    BaseAdController::SetIsPersonalizeAds(isPersonalizeAds);
    engine::Prefs& prefs = engine::Prefs::Instance();
    // Must stay the exact spelling the constructor compares with, or the choice would read back as
    // a refusal.
    prefs.SetString(IsVendorAdsConsentKey, isPersonalizeAds ? "true" : "false");
    prefs.Save();
    ChangeMetaDataPersonalizeAds(isPersonalizeAds);
}

// The key's presence decides, not its value: a stored "false" is an answer too and does not bring
// the page back.
bool VendorAdsController::NeedShowConsentPage() const {
    return Parameters.IsEnabled() && !engine::Prefs::Instance().HasKey(IsVendorAdsConsentKey);
}

void VendorAdsController::ChangeMetaDataPersonalizeAds(bool isPersonalizeAds) {
    const std::string text = isPersonalizeAds ? "true" : "false";
    sdk::vendorads::MetaData gdpr("gdpr");
    gdpr.Set("consent", text);
    sdk::vendorads::Advertisement::SetMetaData(gdpr);
    sdk::vendorads::MetaData privacy("privacy");
    privacy.Set("consent", text);
    sdk::vendorads::Advertisement::SetMetaData(privacy);
}

// With the network disabled nothing is started, so from here no callback follows and the units
// stay uninitialised.
void VendorAdsController::Initialize() {
    if (Parameters.IsEnabled()) {
        sdk::vendorads::Advertisement::Initialize(Parameters.GameId(), _isTestAd, this);
    }
}

void VendorAdsController::OnInitializationComplete() {
    _bannerAd->Initialize();
    _interAd->Initialize();
    _videoAd->Initialize();
    OnInitializeComplete.Raise();
}

// A failed start ends with the log entry: the units are not initialised and OnInitializeComplete
// is not raised.
void VendorAdsController::OnInitializationFailed(sdk::vendorads::InitializationError error,
                                                 const std::string& message) {
    const std::string text = "Vendor Ads Initialization Failed: " +
                             std::string(sdk::vendorads::InitializationErrorName(error)) + " - " +
                             message;
    const bool appFault = error == sdk::vendorads::InitializationError::InvalidArgument;
    engine::Log::Write(appFault ? engine::LogLevel::Error : engine::LogLevel::Warning, text);
}

}  // namespace catalogue
