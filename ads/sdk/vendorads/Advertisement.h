#pragma once
// The VendorAds-like SDK: metadata, a start with a game identifier and a test flag, placements
// loaded and shown with listeners, and one banner. Every listener and callback is called later,
// on the main thread; listeners must outlive the calls they wait for (installing new simulated
// networks drops pending calls). Main thread only.

#include <string>

#include "ads/sdk/vendorads/BannerLoadOptions.h"
#include "ads/sdk/vendorads/IVendorAdsInitializationListener.h"
#include "ads/sdk/vendorads/IVendorAdsLoadListener.h"
#include "ads/sdk/vendorads/IVendorAdsShowListener.h"
#include "ads/sdk/vendorads/MetaData.h"

namespace sdk::vendorads {

class Advertisement {
public:
    static void SetMetaData(const MetaData& metaData);
    // Only the first call starts the SDK.
    static void Initialize(const std::string& gameId, bool testMode,
                           IVendorAdsInitializationListener* listener);
    static bool IsInitialized();
    static void Load(const std::string& placementId, IVendorAdsLoadListener* listener);
    static void Show(const std::string& placementId, IVendorAdsShowListener* listener);

    class Banner {
    public:
        static void SetPosition(BannerPosition position);
        static void Load(const std::string& placementId, BannerLoadOptions options);
        static void Show(const std::string& placementId);
        static void Hide(bool destroy = false);
        static bool IsVisible();
    };
};

}  // namespace sdk::vendorads
