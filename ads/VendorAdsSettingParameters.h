#pragma once
// The VendorAds part of the ad settings: the switch, the game identifier passed at start and the
// network's privacy-policy address.

#include <string>

namespace catalogue {

struct VendorAdsSettingParameters {
    bool isEnabled = false;
    std::string gameId;
    std::string privacyPolicyUrl;

    bool IsEnabled() const { return isEnabled; }
    const std::string& GameId() const { return gameId; }
};

}  // namespace catalogue
