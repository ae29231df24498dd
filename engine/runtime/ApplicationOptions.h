#pragma once
// Command-line options of the app. Parse throws OptionsError with a message naming the option.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RunMode { Window, Headless };

struct ApplicationOptions {
    RunMode mode = RunMode::Window;
    std::optional<std::filesystem::path> script;
    // Taken after the last frame of a headless run.
    std::optional<std::filesystem::path> screenshot;
    // Headless runs stop after this many frames (when no script is playing).
    std::optional<int> frames;
    std::optional<std::filesystem::path> dataDir;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<Rect> safeArea;
    std::optional<std::string> language;
    std::string scene;
    float renderScale = 0.5f;
    bool showHelp = false;

    static ApplicationOptions Parse(const std::vector<std::string>& arguments);
    static ApplicationOptions Parse(int argc, char** argv);
    static std::string Usage(const std::string& programName);
};

}  // namespace engine
