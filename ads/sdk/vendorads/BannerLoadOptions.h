#pragma once
// Callbacks of a VendorAds-like banner load; the loaded callback runs again at every refresh.

#include <functional>
#include <string>

namespace sdk::vendorads {

struct BannerLoadOptions {
    std::function<void()> loadCallback;
    std::function<void(const std::string& message)> errorCallback;
};

enum class BannerPosition { BottomCenter, TopCenter };

}  // namespace sdk::vendorads
