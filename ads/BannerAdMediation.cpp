/*
 * Shows whichever banner loads first and reserves screen space for it. Load order decides, not
 * waterfall order: if the second network's banner loads first, it stays.
 */
#include "ads/BannerAdMediation.h"

#include "app/framework/BannerSpace.h"

namespace catalogue {

BannerAdMediation::~BannerAdMediation() {
    if (_firstLoadedBanner != nullptr) {
        BannerSpace::SetShown(false);
    }
    // The banners are shared and may outlive this object, so no handler may be left behind.
    for (const auto& banner : _bannerAds) {
        banner->OnLoadedEvent().Unsubscribe(this, &BannerAdMediation::InitializeFirstLoadedBanner);
    }
}

void BannerAdMediation::AddToWaterfall(std::shared_ptr<IBanner> banner) {
    banner->OnLoadedEvent().Subscribe(this, &BannerAdMediation::InitializeFirstLoadedBanner);
    _bannerAds.push_back(std::move(banner));
}

void BannerAdMediation::InitializeFirstLoadedBanner(IBanner* firstLoadedBanner) {
    // Later banners are unsubscribed too, though they stay hidden.
    firstLoadedBanner->OnLoadedEvent().Unsubscribe(this,
                                                   &BannerAdMediation::InitializeFirstLoadedBanner);
    if (_firstLoadedBanner == nullptr) {
        _firstLoadedBanner = firstLoadedBanner;
        firstLoadedBanner->Show();
        BannerSpace::SetShown(true);
    }
}

}  // namespace catalogue
