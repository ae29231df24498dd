/*
 * Turns a JSON settings file into a NetworkBehaviour. The entries are read one after another and
 * the first missing, mistyped or out-of-range one throws, so a caller gets either a complete
 * result or none. Only placements may be left out.
 */
#include "ads/sdk/NetworkBehaviour.h"

#include "ads/sdk/JsonSettings.h"

namespace sdk {
namespace {
// Upper limit for the load and start times; the ad durations and the banner refresh have limits of
// their own.
constexpr float LongestWaitSeconds = 120.0f;
}

NetworkBehaviour NetworkBehaviour::FromFile(const std::filesystem::path& file) {
    // Must stay alive through the whole function, since the nodes below refer to values inside it.
    const JsonSettings settings = JsonSettings::Load(file);
    const JsonNode root = settings.Root();
    NetworkBehaviour behaviour;
    behaviour.fillRate = settings.Number(settings.Member(root, "fillRate"), 0.0f, 1.0f);
    const JsonNode load = settings.Member(root, "loadSeconds");
    behaviour.minLoadSeconds =
        settings.Number(settings.Member(load, "min"), 0.0f, LongestWaitSeconds);
    behaviour.maxLoadSeconds =
        settings.Number(settings.Member(load, "max"), 0.0f, LongestWaitSeconds);
    // Each value passes its own range check, yet a min of 5 with a max of 2 would still be a
    // reversed range. Equal values are accepted.
    if (behaviour.maxLoadSeconds < behaviour.minLoadSeconds) {
        settings.Fail(load, "max is below min");
    }
    behaviour.networkErrorRate =
        settings.Number(settings.Member(root, "networkErrorRate"), 0.0f, 1.0f);
    behaviour.showFailureRate =
        settings.Number(settings.Member(root, "showFailureRate"), 0.0f, 1.0f);
    const JsonNode start = settings.Member(root, "start");
    behaviour.startSeconds =
        settings.Number(settings.Member(start, "seconds"), 0.0f, LongestWaitSeconds);
    behaviour.startFailureRate = settings.Number(settings.Member(start, "failureRate"), 0.0f, 1.0f);
    behaviour.interstitialCloseDelaySeconds =
        settings.Number(settings.Member(root, "interstitialCloseDelaySeconds"), 0.0f, 30.0f);
    // Starts at 1 second, unlike the close delay above, which may be 0.
    behaviour.rewardedSeconds =
        settings.Number(settings.Member(root, "rewardedSeconds"), 1.0f, 60.0f);
    behaviour.bannerRefreshSeconds =
        settings.Number(settings.Member(root, "bannerRefreshSeconds"), 5.0f, 3600.0f);
    const JsonNode messages = settings.Member(root, "messages");
    behaviour.messages.noFill = settings.String(settings.Member(messages, "noFill"));
    behaviour.messages.networkError = settings.String(settings.Member(messages, "networkError"));
    behaviour.messages.invalidRequest =
        settings.String(settings.Member(messages, "invalidRequest"));
    behaviour.messages.showFailed = settings.String(settings.Member(messages, "showFailed"));
    behaviour.messages.startFailed = settings.String(settings.Member(messages, "startFailed"));
    // Without this entry the placements stay as they were when the result was constructed.
    if (settings.Has(root, "placements")) {
        const JsonNode placements = settings.Member(root, "placements");
        if (!placements.value.is_object()) {
            settings.Fail(placements, "expected an object");
        }
        for (const auto& [id, kind] : placements.value.items()) {
            // Built by hand because the loop already has the key and the value. The path lets an
            // error name the placement, as in placements.home.
            const JsonNode node{kind, placements.path + "." + id};
            const std::string text = settings.String(node);
            if (text == "banner") {
                behaviour.placements[id] = PlacementKind::Banner;
            } else if (text == "interstitial") {
                behaviour.placements[id] = PlacementKind::Interstitial;
            } else if (text == "rewarded") {
                behaviour.placements[id] = PlacementKind::Rewarded;
            } else {
                // The match is exact, so "Banner" or a misspelt kind stops the whole load instead
                // of quietly leaving the placement out.
                settings.Fail(node, "expected \"banner\", \"interstitial\" or \"rewarded\"");
            }
        }
    }
    return behaviour;
}

}  // namespace sdk
