#pragma once
// Identifies an ad network; the numbers are stable.

#include <cstdint>

namespace catalogue {

enum class AdsMediator : std::int32_t { Admob = 0, VendorAds = 1 };

}  // namespace catalogue
