#pragma once
// Told how one VendorAds-like placement load ended, on the main thread.

#include <string>

namespace sdk::vendorads {

enum class LoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };

class IVendorAdsLoadListener {
public:
    virtual ~IVendorAdsLoadListener() = default;
    virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                   const std::string& message) = 0;
};

}  // namespace sdk::vendorads
