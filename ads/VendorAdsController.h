#pragma once
// The VendorAds network: its three units, its start (the units are initialised once the SDK
// reports it started), and the consent choice stored as "IsVendorAdsConsent" ("true" or "false";
// only the exact "true" counts as consent), passed to the SDK as "gdpr" and "privacy" metadata at
// construction and on every change. Main thread only.

#include <string>

#include "ads/BaseAdController.h"
#include "ads/VendorAdsSettingParameters.h"
#include "ads/sdk/vendorads/IVendorAdsInitializationListener.h"

namespace catalogue {

class VendorAdsController : public BaseAdController,
                            public sdk::vendorads::IVendorAdsInitializationListener {
public:
    static constexpr const char* IsVendorAdsConsentKey = "IsVendorAdsConsent";

    const VendorAdsSettingParameters Parameters;
    // Raised after the SDK has started and the units were initialised.
    engine::Event<> OnInitializeComplete;

    VendorAdsController(const VendorAdsSettingParameters& parameters, bool isTest);

    // Stores "IsVendorAdsConsent" and passes the choice to the SDK too.
    void SetIsPersonalizeAds(bool isPersonalizeAds) override;
    bool NeedShowConsentPage() const override;
    const std::string& PrivacyPolicyUrl() const override { return Parameters.privacyPolicyUrl; }
    // Starts the SDK when VendorAds is enabled.
    void Initialize() override;
    bool IsTestAd() const { return _isTestAd; }

    void OnInitializationComplete() override;
    // Logged as a warning for a start that failed on the network's side, as an error for one the
    // app caused (an invalid argument).
    void OnInitializationFailed(sdk::vendorads::InitializationError error,
                                const std::string& message) override;
    void ChangeMetaDataPersonalizeAds(bool isPersonalizeAds);

private:
    const bool _isTestAd;
};

}  // namespace catalogue
