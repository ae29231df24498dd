#pragma once
// Builds the app's start scene in code: the simulated ad networks and their screen, the page
// machinery (canvas pool, page pools with their view templates, back-key watcher), the language
// holder and chooser, the ads facade with its touch blocker, and the starter.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/sdk/FillMode.h"

namespace engine {
class Scene;
}

namespace catalogue {

// How the simulated ad networks behave in this run.
struct AdsRunOptions {
    std::uint32_t seed = 1;
    sdk::FillMode fill = sdk::FillMode::Normal;
};

struct AppSceneOptions {
    // Override the hand-over settings file; a program given here runs in headless runs too.
    std::optional<std::filesystem::path> gameDataFolder;
    std::optional<std::string> openWithProgram;
    AdsRunOptions ads;
    // Cancels the first start-up wait, to show the start loading page's failure screen.
    bool cancelFirstStartWait = false;

    // The remote start path, from the bucket at this address; the packaged records without one.
    std::optional<std::string> bucketUrl;
    // Seeds the draw of each add-on's unlock kind (default: the clock), for runs that must know
    // which add-on unlocks how.
    std::optional<std::uint32_t> catalogueSeed;
};

// Throws std::runtime_error when the packaged settings or ad assets are damaged (named in the
// message), and std::invalid_argument for a bucket address that is not an http or https one.
void BuildAppScene(engine::Scene& scene, const AppSceneOptions& options = {});

// Takes every page off the main stack and ends their transitions, so each page is disposed and its
// view handed back while the scene still exists, and drops the simulated ad networks' pending
// work. For the end of a run.
void ReleasePages();

}  // namespace catalogue
