#pragma once
// The AdMob network: its three units, its start, and the consent choice stored as "IsAdmobNpa"
// ("0" personalised ads allowed, "1" non-personalised only; only the exact "0" counts as allowed).
// Every AdMob load builds its request with GetBuildedRequest at that moment, so a changed choice
// applies from the next load on. Main thread only.

#include <memory>
#include <string>

#include "ads/AdmobKeys.h"
#include "ads/AdmobSettingsParameters.h"
#include "ads/BaseAdController.h"
#include "ads/admob/NativeAdController.h"
#include "ads/sdk/admob/AdRequest.h"

namespace engine {
class CanvasGroup;
}

namespace catalogue {

class AdmobController : public BaseAdController {
public:
    static constexpr const char* IsAdmobNpaKey = "IsAdmobNpa";

    const AdmobSettingsParameters Parameters;
    // The settings' identifiers, or the network's test identifiers in test mode.
    const AdmobKeys Keys;

    AdmobController(const AdmobSettingsParameters& parameters, bool isTest);

    // Stores "IsAdmobNpa" too.
    void SetIsPersonalizeAds(bool isPersonalizeAds) override;
    bool NeedShowConsentPage() const override;
    const std::string& PrivacyPolicyUrl() const override { return Parameters.privacyPolicyUrl; }
    // "0" when personalised ads are allowed, "1" otherwise.
    std::string IsAdmobNpa() const;

    // Hands the facade's touch blocker to the interstitial unit.
    void SetBlockingImage(engine::CanvasGroup* blockingImage);
    // Does nothing while AdMob is disabled; otherwise starts the SDK and, without waiting for
    // the start to complete, initialises the units.
    void Initialize() override;
    // A new request carrying "npa" = IsAdmobNpa().
    sdk::admob::AdRequest GetBuildedRequest() const;

    // Pairs the native-ad views with loaded native ads; it asks for four when AdMob starts.
    AD::Admob::NativeAdController& GetNativeAdController() const { return *_nativeAdController; }

private:
    std::unique_ptr<AD::Admob::NativeAdController> _nativeAdController;
};

}  // namespace catalogue
