#pragma once
// How one simulated ad network behaves: how often it fills, how long loads and its start take,
// how often things fail and what its ads' screens do. Read from a settings asset per network:
//
//   {"fillRate": 0.9, "loadSeconds": {"min": 0.8, "max": 2.2}, "networkErrorRate": 0.03,
//    "showFailureRate": 0, "start": {"seconds": 0.3, "failureRate": 0},
//    "interstitialCloseDelaySeconds": 3, "rewardedSeconds": 10, "bannerRefreshSeconds": 40,
//    "messages": {"noFill": "...", "networkError": "...", "invalidRequest": "...",
//                 "showFailed": "...", "startFailed": "..."},
//    "placements": {"Interstitial_Android": "interstitial", "Rewarded_Android": "rewarded",
//                   "Banner_Android": "banner"}}
// "placements" is optional: only networks that address ads by placement have them.

#include <filesystem>
#include <map>
#include <string>

namespace sdk {

struct NetworkMessages {
    std::string noFill = "No fill.";
    std::string networkError = "Network error.";
    std::string invalidRequest = "Invalid request: the ad unit id is empty.";
    std::string showFailed = "The ad could not be shown.";
    std::string startFailed = "The network could not start.";
};

enum class PlacementKind { Banner, Interstitial, Rewarded };

struct NetworkBehaviour {
    float fillRate = 1.0f;
    float minLoadSeconds = 1.0f;
    float maxLoadSeconds = 1.0f;
    float networkErrorRate = 0.0f;
    float showFailureRate = 0.0f;
    float startSeconds = 0.0f;
    float startFailureRate = 0.0f;
    float interstitialCloseDelaySeconds = 3.0f;
    float rewardedSeconds = 10.0f;
    float bannerRefreshSeconds = 40.0f;
    NetworkMessages messages;
    std::map<std::string, PlacementKind> placements;

    // Throws std::runtime_error naming the file and the entry that is missing or out of bounds.
    static NetworkBehaviour FromFile(const std::filesystem::path& file);
};

}  // namespace sdk
