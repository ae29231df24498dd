#pragma once
// The AdMob banner unit: a standard banner at the bottom of the screen. Its first loaded ad is
// reported once (hidden; the banner mediation decides whether it shows); later refreshes report
// nothing. Load failures are logged and not retried. Main thread only.

#include <cstdint>
#include <memory>

#include "ads/IBanner.h"
#include "ads/sdk/admob/BannerView.h"

namespace catalogue {
class AdmobController;
}

namespace catalogue::AD::Admob {

class BannerAd : public IBanner {
public:
    explicit BannerAd(AdmobController& admobController) : _admobController(admobController) {}

    engine::Event<IBanner*>& OnLoadedEvent() override { return _onLoadedEvent; }
    void Show() override;
    void Hide() override;
    void Initialize() override;

    void LoadAd();
    void OnBannerLoaded();
    void OnBannerFailedToLoad(const sdk::admob::LoadAdError& args);

private:
    AdmobController& _admobController;
    engine::Event<IBanner*> _onLoadedEvent;
    std::uint64_t _loadedSubscription = 0;
    std::unique_ptr<sdk::admob::BannerView> _bannerAd;
};

}  // namespace catalogue::AD::Admob
