/*
 * Turns the JSON settings file into a GeneralAdSettings, entry by entry from the root down.
 * ReadKeys and ReadAddress handle the two shapes that occur more than once. Entries are required,
 * so the struct's default values do not stand in for one left out of the file.
 */
#include "ads/GeneralAdSettings.h"

#include "ads/sdk/JsonSettings.h"
#include "engine/platform/UrlOpener.h"

namespace catalogue {
namespace {
// One hour, the upper bound both cooldowns share: 3600 is accepted, 3601 is not.
constexpr float LongestCoolDownSeconds = 3600.0f;

// Reads one complete set of identifiers. It runs for the production and the test set alike,
// whatever isTestAds says; AdmobController picks between them later.
AdmobKeys ReadKeys(const sdk::JsonSettings& settings, const sdk::JsonNode& node) {
    AdmobKeys keys;
    keys.AppId = settings.String(settings.Member(node, "AppId"));
    keys.BannerId = settings.String(settings.Member(node, "BannerId"));
    keys.InterstitialAdId = settings.String(settings.Member(node, "InterstitialAdId"));
    keys.RewardedAdId = settings.String(settings.Member(node, "RewardedAdId"));
    keys.NativeAdId = settings.String(settings.Member(node, "NativeAdId"));
    return keys;
}

std::string ReadAddress(const sdk::JsonSettings& settings, const sdk::JsonNode& parent) {
    // The node is kept as well as its text, because Fail needs it to report which entry is wrong.
    const sdk::JsonNode node = settings.Member(parent, "privacyPolicyUrl");
    std::string address = settings.String(node);
    // Checked while loading, so a bad address stops the start-up reading instead of surfacing when
    // a consent row's privacy button is pressed.
    if (!engine::UrlOpener::IsAcceptable(address)) {
        settings.Fail(node, "expected an http or https address");
    }
    return address;
}
}  // namespace

GeneralAdSettings GeneralAdSettings::FromFile(const std::filesystem::path& file) {
    const sdk::JsonSettings settings = sdk::JsonSettings::Load(file);
    const sdk::JsonNode root = settings.Root();
    GeneralAdSettings result;
    result.isTestAds = settings.Bool(settings.Member(root, "isTestAds"));
    result.interAdCoolDown =
        settings.Number(settings.Member(root, "interAdCoolDown"), 0.0f, LongestCoolDownSeconds);
    result.videoAdCoolDown =
        settings.Number(settings.Member(root, "videoAdCoolDown"), 0.0f, LongestCoolDownSeconds);

    const sdk::JsonNode admob = settings.Member(root, "admobSettingParameters");
    // The switch does not shorten the reading: a disabled network must still have all its entries,
    // and an acceptable privacy address.
    result.admobSettingParameters.isEnabled = settings.Bool(settings.Member(admob, "isEnabled"));
    result.admobSettingParameters.admobKeys =
        ReadKeys(settings, settings.Member(admob, "admobKeys"));
    result.admobSettingParameters.testAdmobKeys =
        ReadKeys(settings, settings.Member(admob, "testAdmobKeys"));
    result.admobSettingParameters.privacyPolicyUrl = ReadAddress(settings, admob);

    const sdk::JsonNode vendorAds = settings.Member(root, "vendorAdsSettingParameters");
    result.vendorAdsSettingParameters.isEnabled =
        settings.Bool(settings.Member(vendorAds, "isEnabled"));
    result.vendorAdsSettingParameters.gameId =
        settings.String(settings.Member(vendorAds, "gameId"));
    result.vendorAdsSettingParameters.privacyPolicyUrl = ReadAddress(settings, vendorAds);
    return result;
}

}  // namespace catalogue
