#pragma once
// Builds the app's start scene in code: the page machinery (canvas pool, page pools with their
// view templates, back-key watcher), the language holder and chooser, and the starter.

#include <filesystem>
#include <optional>
#include <string>

#include "loading/LoadResult.h"

namespace engine {
class Scene;
}

namespace catalogue {

struct AppSceneOptions {
    // What the placeholder start loader ends with, to show the failure screen.
    LoadResult startResult = LoadResult::Success;
    // Override the hand-over settings file; a program given here runs in headless runs too.
    std::optional<std::filesystem::path> gameDataFolder;
    std::optional<std::string> openWithProgram;
};

// Throws std::runtime_error when the packaged settings are damaged (named in the message).
void BuildAppScene(engine::Scene& scene, const AppSceneOptions& options = {});

// Takes every page off the main stack and ends their transitions, so each page is disposed and its
// view handed back while the scene still exists. For the end of a run.
void ReleasePages();

}  // namespace catalogue
