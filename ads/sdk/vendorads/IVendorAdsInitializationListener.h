#pragma once
// Told once how a VendorAds-like start ended, on the main thread.

#include <string>
#include <string_view>

namespace sdk::vendorads {

enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };

std::string_view InitializationErrorName(InitializationError error);

class IVendorAdsInitializationListener {
public:
    virtual ~IVendorAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

}  // namespace sdk::vendorads
