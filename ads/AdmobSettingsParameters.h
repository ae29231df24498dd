#pragma once
// The AdMob part of the ad settings: the switch, the production identifiers, the network's
// published test identifiers (used in test mode) and its privacy-policy address.

#include <string>

#include "ads/AdmobKeys.h"

namespace catalogue {

struct AdmobSettingsParameters {
    bool isEnabled = false;
    AdmobKeys admobKeys;
    AdmobKeys testAdmobKeys;
    std::string privacyPolicyUrl;

    bool IsEnabled() const { return isEnabled; }
    const AdmobKeys& Keys() const { return admobKeys; }
    const AdmobKeys& TestAdmobKeys() const { return testAdmobKeys; }
};

}  // namespace catalogue
