#include "engine/runtime/ApplicationOptions.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/Screen.h"

namespace engine {
namespace {
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : _arguments(arguments) {}
    bool HasMore() const { return _next < _arguments.size(); }
    const std::string& Next() { return _arguments[_next++]; }
    const std::string& ValueOf(const std::string& option) {
        if (!HasMore()) {
            throw OptionsError("option " + option + " needs a value");
        }
        return Next();
    }

private:
    const std::vector<std::string>& _arguments;
    std::size_t _next = 0;
};

int PositiveInt(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw OptionsError("option " + option + " wants a positive whole number, not '" + text +
                           "'");
    }
    return value;
}

float PositiveFloat(const std::string& option, const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0f)) {
        throw OptionsError("option " + option + " wants a positive number, not '" + text + "'");
    }
    return value;
}
}  // namespace

const std::string* ApplicationOptions::Extra(const std::string& name) const {
    const auto found = extraValues.find(name);
    return found == extraValues.end() ? nullptr : &found->second;
}

ApplicationOptions ApplicationOptions::Parse(const std::vector<std::string>& arguments,
                                             const std::vector<ExtraOption>& extras) {
    ApplicationOptions options;
    ArgumentReader reader(arguments);
    while (reader.HasMore()) {
        const std::string& option = reader.Next();
        if (option == "--headless") {
            options.mode = RunMode::Headless;
        } else if (option == "--script") {
            options.script = reader.ValueOf(option);
        } else if (option == "--screenshot") {
            options.screenshot = reader.ValueOf(option);
        } else if (option == "--frames") {
            options.frames = PositiveInt(option, reader.ValueOf(option));
        } else if (option == "--data-dir") {
            options.dataDir = reader.ValueOf(option);
        } else if (option == "--screen") {
            std::string problem;
            const auto size = Screen::ParseSize(reader.ValueOf(option), &problem);
            if (!size) {
                throw OptionsError("option --screen: " + problem);
            }
            options.screenWidth = size->width;
            options.screenHeight = size->height;
        } else if (option == "--safe-area") {
            std::string problem;
            options.safeArea = Screen::ParseRect(reader.ValueOf(option), &problem);
            if (!options.safeArea) {
                throw OptionsError("option --safe-area: " + problem);
            }
        } else if (option == "--language") {
            options.language = reader.ValueOf(option);
        } else if (option == "--scene") {
            options.scene = reader.ValueOf(option);
        } else if (option == "--render-scale") {
            options.renderScale = PositiveFloat(option, reader.ValueOf(option));
        } else if (option == "--help" || option == "-h") {
            options.showHelp = true;
        } else if (std::any_of(extras.begin(), extras.end(),
                               [&](const ExtraOption& extra) { return extra.name == option; })) {
            options.extraValues[option] = reader.ValueOf(option);
        } else {
            throw OptionsError("unknown option '" + option + "' (see --help)");
        }
    }
    return options;
}

ApplicationOptions ApplicationOptions::Parse(int argc, char** argv,
                                             const std::vector<ExtraOption>& extras) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments, extras);
}

std::string ApplicationOptions::Usage(const std::string& programName,
                                      const std::vector<ExtraOption>& extras) {
    std::string extraLines;
    for (const ExtraOption& extra : extras) {
        std::string head = "  " + extra.name + " " + extra.valueName;
        head.resize(std::max<std::size_t>(head.size() + 1, 25), ' ');
        extraLines += head + extra.help + "\n";
    }
    return "Usage: " + programName +
           " [options]\n"
           "  --headless             render offscreen with a fixed 60 Hz clock, no window\n"
           "  --script FILE          play a script of input steps and expectations (wait, tap, "
           "drag, expect, back, key, hold, release, screenshot, quit)\n"
           "  --screenshot FILE      write a PNG of the last frame (headless)\n"
           "  --frames N             stop a headless run after N frames (default 60 without a "
           "script)\n"
           "  --data-dir DIR         persistent data folder (default "
           "$XDG_DATA_HOME/addon-catalogue)\n"
           "  --screen WxH           design screen size in UI pixels (default 1080x1920)\n"
           "  --safe-area X,Y,W,H    safe area inside the screen, y-up (default the whole screen)\n"
           "  --language CODE        device language, e.g. en or id (default from the "
           "environment)\n"
           "  --scene NAME           which scene to start (see the app's list)\n"
           "  --render-scale S       headless output pixels per UI pixel (default 0.5)\n" +
           extraLines +
           "  --help                 this text\n"
           "In the window: F12 saves a screenshot into the data folder; Escape is the back key.\n";
}

}  // namespace engine
