/*
 * Adapts the SDK's static banner to the app's banner interface and announces the first loaded ad.
 */
#include "ads/vendorads/BannerAd.h"

#include "ads/sdk/vendorads/Advertisement.h"

namespace catalogue::AD::VendorAds {

using sdk::vendorads::Advertisement;

void BannerAd::Initialize() {
    LoadAd();
}

void BannerAd::LoadAd() {
    if (!Advertisement::IsInitialized()) {
        return;
    }
    sdk::vendorads::BannerLoadOptions options;
    // The callbacks hold a plain this and are reused by refreshes, so the unit must outlive them.
    options.loadCallback = [this] { OnBannerLoaded(); };
    options.errorCallback = [this](const std::string& message) { OnBannerErrorLoad(message); };
    Advertisement::Banner::SetPosition(sdk::vendorads::BannerPosition::BottomCenter);
    Advertisement::Banner::Load(PlacementId, std::move(options));
}

void BannerAd::OnBannerLoaded() {
    // Refreshes also arrive here; returning early keeps them from hiding a banner on show.
    if (_isBannerLoaded) {
        return;
    }
    // Hidden before the event, so a handler that calls Show has the last word.
    Advertisement::Banner::Hide(false);
    _onLoadedEvent.Raise(this);
    _isBannerLoaded = true;
}

void BannerAd::OnBannerErrorLoad(const std::string&) {}

void BannerAd::Show() {
    Advertisement::Banner::Show(PlacementId);
}

void BannerAd::Hide() {
    Advertisement::Banner::Hide(false);
}

}  // namespace catalogue::AD::VendorAds
