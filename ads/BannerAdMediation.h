#pragma once
// The banner waterfall: the first banner to load is shown and stays; banners that load later
// stay hidden. Main thread only.

#include <list>
#include <memory>

#include "ads/IBanner.h"

namespace catalogue {

class BannerAdMediation {
public:
    BannerAdMediation() = default;
    BannerAdMediation(const BannerAdMediation&) = delete;
    BannerAdMediation& operator=(const BannerAdMediation&) = delete;
    ~BannerAdMediation();

    void AddToWaterfall(std::shared_ptr<IBanner> banner);
    void InitializeFirstLoadedBanner(IBanner* firstLoadedBanner);
    // The banner on screen, or none.
    IBanner* FirstLoadedBanner() const { return _firstLoadedBanner; }

private:
    std::list<std::shared_ptr<IBanner>> _bannerAds;
    IBanner* _firstLoadedBanner = nullptr;
};

}  // namespace catalogue
