/*
 * Turns the creatives settings into ready-to-serve ads, reading every text, colour and picture up
 * front so that a bad entry shows at load time and not when an ad is served. Plain builds a set in
 * code for use without assets.
 */
#include "ads/sdk/TestCreatives.h"

#include <charconv>

#include "ads/sdk/JsonSettings.h"
#include "engine/render/ImageDecoder.h"

namespace sdk {
namespace {

std::uint32_t ReadColour(const JsonSettings& settings, const JsonNode& node) {
    const std::string text = settings.String(node);
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // Six hex digits must follow the '#'. Parsing has to stop exactly at the end of the text:
    // "#3D5AFE" gives 0x3D5AFE, while "#3D5AGG" stops at the first G and is refused.
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        settings.Fail(node, "expected a colour like \"#3D5AFE\"");
    }
    return rgb;
}

std::shared_ptr<engine::Texture> ReadPicture(const JsonSettings& settings, const JsonNode& node,
                                             const std::filesystem::path& assetsFolder) {
    const std::string relative = settings.String(node);
    // Joining an absolute path would discard assetsFolder altogether, hence the first check. The
    // second refuses two dots anywhere in the text, so a name like "a..b.png" is rejected as well.
    if (relative.empty() || std::filesystem::path(relative).is_absolute() ||
        relative.find("..") != std::string::npos) {
        settings.Fail(node, "expected a path inside the assets folder");
    }
    return engine::ImageDecoder::LoadFile(assetsFolder / relative);
}

}  // namespace

TestCreatives TestCreatives::FromFile(const std::filesystem::path& file,
                                      const std::filesystem::path& assetsFolder) {
    const JsonSettings settings = JsonSettings::Load(file);
    const JsonNode root = settings.Root();
    TestCreatives result;
    result.label = settings.String(settings.Member(root, "label"));
    result.adChoicesLogo =
        ReadPicture(settings, settings.Member(root, "adChoicesLogo"), assetsFolder);
    const JsonNode list = settings.Member(root, "creatives");
    for (const JsonNode& entry : settings.Elements(list)) {
        TestCreative creative;
        creative.advertiser = settings.String(settings.Member(entry, "advertiser"));
        creative.headline = settings.String(settings.Member(entry, "headline"));
        creative.body = settings.String(settings.Member(entry, "body"));
        creative.callToAction = settings.String(settings.Member(entry, "callToAction"));
        creative.accent = ReadColour(settings, settings.Member(entry, "accent"));
        creative.icon = ReadPicture(settings, settings.Member(entry, "icon"), assetsFolder);
        creative.image = ReadPicture(settings, settings.Member(entry, "image"), assetsFolder);
        result.creatives.push_back(std::move(creative));
    }
    // SimulatedNetwork picks a creative by modulo of the list size, so an empty list would mean a
    // division by zero.
    if (result.creatives.empty()) {
        settings.Fail(list, "expected at least one creative");
    }
    return result;
}

// The values follow the field order of TestCreative. The icon, the image and the adChoicesLogo
// stay null, so users of this set must cope with missing pictures.
TestCreatives TestCreatives::Plain() {
    TestCreatives plain;
    plain.creatives.push_back({"Test Advertiser", "Test Ad", "A test advertisement.", "Open",
                               0x3D5AFE, nullptr, nullptr});
    return plain;
}

}  // namespace sdk
