#pragma once
// The AdMob identifiers in use: the application and one ad unit per format.

#include <string>

namespace catalogue {

struct AdmobKeys {
    std::string AppId;
    std::string BannerId;
    std::string InterstitialAdId;
    std::string RewardedAdId;
    std::string NativeAdId;
};

}  // namespace catalogue
