/*
 * Lets the banners race: the first to report its load is shown, whatever its place in the list.
 */
#include "ads/BannerAdMediation.h"

namespace catalogue {

BannerAdMediation::~BannerAdMediation() {
    // The banners are shared and may outlive this object, so its handlers must be removed from
    // them.
    for (const auto& banner : _bannerAds) {
        banner->OnLoadedEvent().Unsubscribe(this, &BannerAdMediation::InitializeFirstLoadedBanner);
    }
}

void BannerAdMediation::AddToWaterfall(std::shared_ptr<IBanner> banner) {
    // Subscribes before the move below, which leaves `banner` null.
    banner->OnLoadedEvent().Subscribe(this, &BannerAdMediation::InitializeFirstLoadedBanner);
    _bannerAds.push_back(std::move(banner));
}

void BannerAdMediation::InitializeFirstLoadedBanner(IBanner* firstLoadedBanner) {
    firstLoadedBanner->OnLoadedEvent().Unsubscribe(this,
                                                   &BannerAdMediation::InitializeFirstLoadedBanner);
    if (_firstLoadedBanner == nullptr) {
        _firstLoadedBanner = firstLoadedBanner;
        firstLoadedBanner->Show();
    }
}

}  // namespace catalogue
