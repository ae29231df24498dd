#pragma once
// Command-line options of the app. Parse throws OptionsError with a message naming the option.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RunMode { Window, Headless };

// An option the program adds on top of the engine's own; it always takes one value.
struct ExtraOption {
    std::string name;       // e.g. "--game-dir"
    std::string valueName;  // e.g. "DIR", for the usage text
    std::string help;
};

struct ApplicationOptions {
    // Bounds of --render-scale, and of the headless picture it makes from the screen size.
    static constexpr float SmallestRenderScale = 0.01f;
    static constexpr float LargestRenderScale = 4.0f;
    static constexpr int LargestPictureSide = 8192;

    RunMode mode = RunMode::Window;
    std::optional<std::filesystem::path> script;
    // Feeds seeded random input instead of a script (headless only; --frames sets the length).
    std::optional<std::uint64_t> monkeySeed;
    // Taken after the last frame of a headless run.
    std::optional<std::filesystem::path> screenshot;
    // Headless runs stop after this many frames (when no script is playing).
    std::optional<int> frames;
    std::optional<std::filesystem::path> dataDir;
    // The name of the app's own folders (see Paths::SetAppFolderName); set by the program, not
    // on the command line.
    std::string appFolderName;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<Rect> safeArea;
    std::optional<SystemLanguage> language;
    std::string scene;
    float renderScale = 0.5f;
    // Headless frames wait for the work they started on other threads (--free-threads: never,
    // so that races between those threads and the frames show, under a thread sanitizer above
    // all).
    bool waitForWork = true;
    bool showHelp = false;
    bool showVersion = false;
    // Hidden: the manual page is written from the same tables as the usage text.
    bool printManPage = false;
    // Values of the program's extra options that were given, by option name.
    std::map<std::string, std::string> extraValues;

    // The value given for an extra option, or null.
    const std::string* Extra(const std::string& name) const;

    static ApplicationOptions Parse(const std::vector<std::string>& arguments,
                                    const std::vector<ExtraOption>& extras = {});
    static ApplicationOptions Parse(int argc, char** argv,
                                    const std::vector<ExtraOption>& extras = {});
    // The usage text: the engine's options, the program's extras, then the information ones.
    static std::string Usage(const std::string& programName,
                             const std::vector<ExtraOption>& extras = {});
    // The engine's own options and --help and --version; an empty value name marks a flag.
    static const std::vector<ExtraOption>& EngineOptions();
    static const std::vector<ExtraOption>& InformationOptions();
    static constexpr const char* WindowKeys =
        "In the window: F12 saves a screenshot into the data folder; Escape is the back key.";
};

}  // namespace engine
