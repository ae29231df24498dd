#pragma once
// The VendorAds interstitial unit on the placement "Interstitial_Android", its own load and show
// listener. The SDK calls it on the main thread. While its ad is up the app's time stops; it
// starts again before the pending callback hears the result (Watched for any completion, Error
// for a failed show). No touch blocker is used. Main thread only.

#include <string>

#include "ads/IAds.h"
#include "ads/sdk/vendorads/IVendorAdsLoadListener.h"
#include "ads/sdk/vendorads/IVendorAdsShowListener.h"

namespace catalogue {
class VendorAdsController;
}

namespace catalogue::AD::VendorAds {

class InterAd : public IAds,
                public sdk::vendorads::IVendorAdsLoadListener,
                public sdk::vendorads::IVendorAdsShowListener {
public:
    static constexpr const char* PlacementId = "Interstitial_Android";

    explicit InterAd(VendorAdsController& adsController) : _adsController(adsController) {}

    void ShowAd(AdsResultAction resultAction) override;
    bool IsLoaded() const override { return _isAdLoaded; }
    // Does nothing before the SDK has started.
    void LoadAd() override;
    void Initialize() override;

    void OnAdsAdLoaded(const std::string& placementId) override;
    void OnAdsFailedToLoad(const std::string& placementId, sdk::vendorads::LoadError error,
                           const std::string& message) override;
    void OnShowFailure(const std::string& placementId, sdk::vendorads::ShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId,
                        sdk::vendorads::ShowCompletionState state) override;

    void OnAdResult(AdsResult result);
    void BlockScreen();
    void UnblockScreen();

private:
    VendorAdsController& _adsController;
    bool _isAdLoaded = false;
    AdsResultAction _resultAction;
};

}  // namespace catalogue::AD::VendorAds
