#pragma once
// The ad configuration, read from the packaged "settings/ads.json":
//
//   {"isTestAds": true, "interAdCoolDown": 5, "videoAdCoolDown": 5,
//    "admobSettingParameters": {"isEnabled": true, "privacyPolicyUrl": "https://...",
//        "admobKeys": {"AppId": "...", "BannerId": "...", "InterstitialAdId": "...",
//                      "RewardedAdId": "...", "NativeAdId": "..."},
//        "testAdmobKeys": {... the same fields ...}},
//    "vendorAdsSettingParameters": {"isEnabled": true, "gameId": "...",
//                                   "privacyPolicyUrl": "https://..."}}

#include <filesystem>

#include "ads/AdmobSettingsParameters.h"
#include "ads/VendorAdsSettingParameters.h"

namespace catalogue {

struct GeneralAdSettings {
    static constexpr const char* FileName = "settings/ads.json";

    bool isTestAds = false;
    float interAdCoolDown = 5.0f;
    float videoAdCoolDown = 5.0f;
    AdmobSettingsParameters admobSettingParameters;
    ::catalogue::VendorAdsSettingParameters vendorAdsSettingParameters;

    bool IsTestAds() const { return isTestAds; }
    float InterAdCoolDown() const { return interAdCoolDown; }
    float VideoAdCoolDown() const { return videoAdCoolDown; }
    const AdmobSettingsParameters& AdmobSettingParameters() const { return admobSettingParameters; }
    const ::catalogue::VendorAdsSettingParameters& VendorAdsSettingParameters() const {
        return vendorAdsSettingParameters;
    }

    // Throws std::runtime_error naming the file and the entry that is missing or wrong. Cooldowns
    // run from 0 to 3600 seconds; privacy addresses must be http or https.
    static GeneralAdSettings FromFile(const std::filesystem::path& file);
};

}  // namespace catalogue
