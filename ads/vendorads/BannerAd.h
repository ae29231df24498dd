#pragma once
// The VendorAds banner unit on the placement "Banner_Android", at the bottom centre. Its first
// loaded ad is reported once (hidden; the banner mediation decides whether it shows); later
// loaded callbacks are ignored and load errors are silent. Main thread only.

#include "ads/IBanner.h"

namespace catalogue {
class VendorAdsController;
}

namespace catalogue::AD::VendorAds {

class BannerAd : public IBanner {
public:
    static constexpr const char* PlacementId = "Banner_Android";

    explicit BannerAd(VendorAdsController& adsController) : _adsController(adsController) {}

    engine::Event<IBanner*>& OnLoadedEvent() override { return _onLoadedEvent; }
    void Show() override;
    void Hide() override;
    void Initialize() override;

    // Does nothing before the SDK has started.
    void LoadAd();
    void OnBannerLoaded();
    void OnBannerErrorLoad(const std::string& message);

private:
    VendorAdsController& _adsController;
    bool _isBannerLoaded = false;
    engine::Event<IBanner*> _onLoadedEvent;
};

}  // namespace catalogue::AD::VendorAds
