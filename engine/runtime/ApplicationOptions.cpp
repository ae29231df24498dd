/*
 * Turns command-line words into one checked ApplicationOptions value and prints the matching usage
 * text. Parse walks the words once from left to right through a small reader, hands typed values
 * to helpers that convert and range-check them, and checks rules between options only when all
 * words are read. Any failure leaves as an OptionsError, so a caller gets a complete set of
 * options or none. The option tables further down feed the usage text but not the parser, so a new
 * engine option needs both a table row and a branch in Parse.
 */
#include "engine/runtime/ApplicationOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {
// Keeps a reference to the caller's vector, not a copy, so that vector must outlive the reader and
// stay unchanged. The strings handed out are references into it, which is why Parse can still use
// the option's name after its value has been read.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : _arguments(arguments) {}
    bool HasMore() const { return _next < _arguments.size(); }
    // Does no bounds check: call it only after HasMore has returned true.
    const std::string& Next() { return _arguments[_next++]; }
    const std::string& ValueOf(const std::string& option) {
        if (!HasMore()) {
            throw OptionsError("option " + option + " needs a value");
        }
        // The next word is taken whatever it looks like: "--script --headless" makes "--headless"
        // the script file and leaves the mode alone.
        return Next();
    }

private:
    const std::vector<std::string>& _arguments;
    std::size_t _next = 0;
};

// Long values are cut, so a mistyped option never floods the terminal.
std::string Shown(const std::string& text) {
    constexpr std::size_t Longest = 60;
    if (text.size() <= Longest) {
        return text;
    }
    std::size_t cut = Longest;
    // The limit counts bytes, and text[cut] is the first byte dropped. While that is a UTF-8
    // continuation byte (10xxxxxx) the cut moves back to the character's lead byte: with a
    // three-byte character at bytes 59 to 61, the cut goes from 60 to 59 and the whole character
    // is left out.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;  // never split a UTF-8 sequence
    }
    return text.substr(0, cut) + "…";
}

int PositiveInt(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All three tests are needed: from_chars reports empty text and overflow through the error,
    // but stops without one at the first character that is no digit, so "60s" is caught only by
    // the end pointer, and "0" or "-5" only by the sign test.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw OptionsError("option " + option + " wants a positive whole number, not '" +
                           Shown(text) + "'");
    }
    return value;
}

// Unlike PositiveInt this takes 0, a usable seed. Reading into an unsigned type makes from_chars
// refuse "-1" instead of wrapping it round to a huge number.
std::uint64_t Seed(const std::string& option, const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw OptionsError("option " + option + " wants a whole number from 0 to " +
                           std::to_string(UINT64_MAX) + ", not '" + Shown(text) + "'");
    }
    return value;
}

// Shortest text that reads back as the same float.
std::string NumberText(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

// The range test is written as "not inside" because from_chars accepts "nan": every comparison
// with NaN is false, so the negated form rejects it, where a plain "below or above" test would let
// it through.
float RenderScale(const std::string& option, const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        !(value >= ApplicationOptions::SmallestRenderScale &&
          value <= ApplicationOptions::LargestRenderScale)) {
        throw OptionsError("option " + option + " wants a number from " +
                           NumberText(ApplicationOptions::SmallestRenderScale) + " to " +
                           NumberText(ApplicationOptions::LargestRenderScale) + ", not '" +
                           Shown(text) + "'");
    }
    return static_cast<float>(value);
}

// The headless picture must be one that can be made: a side of at least one pixel, and not so
// large that the offscreen surface alone takes gigabytes.
void CheckPictureSize(const ApplicationOptions& options) {
    // Worked out in double, so a huge screen size cannot overflow before it is compared. The
    // defaults give 1080 x 0.5 = 540 by 1920 x 0.5 = 960; a side of 40 at scale 0.01 rounds to 0
    // and is refused.
    const double width = std::round(options.screenWidth * static_cast<double>(options.renderScale));
    const double height =
        std::round(options.screenHeight * static_cast<double>(options.renderScale));
    if (width >= 1.0 && height >= 1.0 && width <= ApplicationOptions::LargestPictureSide &&
        height <= ApplicationOptions::LargestPictureSide) {
        return;
    }
    throw OptionsError(
        "options --screen and --render-scale: a " + std::to_string(options.screenWidth) + "x" +
        std::to_string(options.screenHeight) + " screen at scale " +
        NumberText(options.renderScale) + " makes a " + NumberText(static_cast<float>(width)) +
        "x" + NumberText(static_cast<float>(height)) + " picture; each side must be from 1 to " +
        std::to_string(ApplicationOptions::LargestPictureSide) + " pixels");
}
// Pages fit themselves into the safe area: one reaching past the screen puts them off it.
void CheckSafeArea(const ApplicationOptions& options) {
    // The caller must have made sure that a safe area is set. Touching the screen's edges is
    // allowed, so 0,0,1080,1920 fits the default screen, but an area without width or height is
    // not.
    const Rect& area = *options.safeArea;
    if (area.x >= 0.0f && area.y >= 0.0f && area.width > 0.0f && area.height > 0.0f &&
        area.x + area.width <= static_cast<float>(options.screenWidth) &&
        area.y + area.height <= static_cast<float>(options.screenHeight)) {
        return;
    }
    throw OptionsError("option --safe-area: " + NumberText(area.x) + "," + NumberText(area.y) +
                       "," + NumberText(area.width) + "," + NumberText(area.height) +
                       " does not lie inside the " + std::to_string(options.screenWidth) + "x" +
                       std::to_string(options.screenHeight) + " screen");
}
}  // namespace

// The name is looked up with its dashes, as Parse stored it. An option given with an empty value
// yields a pointer to an empty string, not null. The pointer leads into this object's map and must
// not outlive it.
const std::string* ApplicationOptions::Extra(const std::string& name) const {
    const auto found = extraValues.find(name);
    return found == extraValues.end() ? nullptr : &found->second;
}

// When an option is repeated, the last value wins.
ApplicationOptions ApplicationOptions::Parse(const std::vector<std::string>& arguments,
                                             const std::vector<ExtraOption>& extras) {
    ApplicationOptions options;
    ArgumentReader reader(arguments);
    while (reader.HasMore()) {
        const std::string& option = reader.Next();
        if (option == "--headless") {
            options.mode = RunMode::Headless;
        } else if (option == "--free-threads") {
            options.waitForWork = false;
        } else if (option == "--script") {
            options.script = reader.ValueOf(option);
        } else if (option == "--monkey") {
            options.monkeySeed = Seed(option, reader.ValueOf(option));
        } else if (option == "--screenshot") {
            options.screenshot = reader.ValueOf(option);
        } else if (option == "--frames") {
            options.frames = PositiveInt(option, reader.ValueOf(option));
        } else if (option == "--data-dir") {
            const std::string& folder = reader.ValueOf(option);
            // Checked here because an empty path would still count as a given folder in the
            // optional.
            if (folder.empty()) {
                throw OptionsError("option --data-dir wants a folder, not an empty text");
            }
            options.dataDir = folder;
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
            const std::string& code = reader.ValueOf(option);
            const SystemLanguage language = DeviceLanguage::FromLocale(code);
            // Unknown doubles as the failure result, so it can never be chosen as a language.
            if (language == SystemLanguage::Unknown) {
                throw OptionsError("option --language: unknown language '" + Shown(code) + "'");
            }
            options.language = language;
        } else if (option == "--scene") {
            options.scene = reader.ValueOf(option);
        } else if (option == "--render-scale") {
            options.renderScale = RenderScale(option, reader.ValueOf(option));
        } else if (option == "--help" || option == "-h") {
            // Parsing goes on after this flag, so a bad option elsewhere on the line still throws.
            options.showHelp = true;
        } else if (option == "--version") {
            options.showVersion = true;
        } else if (option == "--print-man-page") {
            // Absent from both option tables, which keeps it out of the usage text.
            options.printManPage = true;
        } else if (std::any_of(extras.begin(), extras.end(),
                               [&](const ExtraOption& extra) { return extra.name == option; })) {
            // Extras are matched last, so one that shares an engine option's name never gets here.
            options.extraValues[option] = reader.ValueOf(option);
        } else {
            throw OptionsError("unknown option '" + Shown(option) + "' (see --help)");
        }
    }
    // Waits until the loop is done because --screen may follow --safe-area: "--safe-area
    // 0,0,500,800 --screen 500x800" must be measured against 500x800. The mode checks below wait
    // for a late --headless in the same way.
    if (options.safeArea) {
        CheckSafeArea(options);
    }
    if (options.mode == RunMode::Headless) {
        CheckPictureSize(options);
    }
    // Tests whether a seed was given, not its value, so seed 0 counts too.
    if (options.monkeySeed && options.mode != RunMode::Headless) {
        throw OptionsError("option --monkey needs --headless");
    }
    if (!options.waitForWork && options.mode != RunMode::Headless) {
        throw OptionsError("option --free-threads needs --headless");
    }
    if (options.monkeySeed && options.script) {
        throw OptionsError("options --monkey and --script cannot be combined");
    }
    return options;
}

ApplicationOptions ApplicationOptions::Parse(int argc, char** argv,
                                             const std::vector<ExtraOption>& extras) {
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's name.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments, extras);
}

const std::vector<ExtraOption>& ApplicationOptions::EngineOptions() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Rows appear in the usage text in this order. The defaults and limits in the help are plain
    // text: change them together with the fields and constants they describe.
    static const std::vector<ExtraOption> options = {
        {"--headless", "", "render offscreen with a fixed 60 Hz clock, no window"},
        {"--script", "FILE",
         "play a script of input steps and expectations (wait, tap, drag, expect, back, key, "
         "hold, release, screenshot, quit)"},
        {"--monkey", "SEED",
         "feed random taps, drags, flings, wheel turns and back presses, the same for a seed "
         "(headless, with --frames)"},
        {"--screenshot", "FILE", "write a PNG of the last frame (headless)"},
        {"--free-threads", "", "headless frames never wait for work on other threads"},
        {"--frames", "N", "stop a headless run after N frames (default 60 without a script)"},
        {"--data-dir", "DIR",
         "persistent data folder (default: the app's folder in $XDG_DATA_HOME)"},
        {"--screen", "WxH", "design screen size in UI pixels (default 1080x1920)"},
        {"--safe-area", "X,Y,W,H", "safe area inside the screen, y-up (default the whole screen)"},
        {"--language", "CODE", "device language, e.g. en or id (default from the environment)"},
        {"--scene", "NAME", "which scene to start (see the app's list)"},
        {"--render-scale", "S", "headless output pixels per UI pixel, 0.01 to 4 (default 0.5)"},
    };
    return options;
}

const std::vector<ExtraOption>& ApplicationOptions::InformationOptions() {
    // A table of its own, so that Usage can put these rows after the program's extras.
    static const std::vector<ExtraOption> options = {
        {"--help", "", "print the usage text and exit"},
        {"--version", "", "print the version and exit"},
    };
    return options;
}

std::string ApplicationOptions::Usage(const std::string& programName,
                                      const std::vector<ExtraOption>& extras) {
    std::string text = "Usage: " + programName + " [options]\n";
    // Goes through pointers to the tables, so none is copied.
    for (const auto* table : {&EngineOptions(), &extras, &InformationOptions()}) {
        for (const ExtraOption& option : *table) {
            std::string head = "  " + option.name;
            if (!option.valueName.empty()) {
                head += " " + option.valueName;
            }
            // Pads the head to 25 characters so the help texts line up: "  --frames N" has 12 and
            // gets 13 spaces. A head of 25 or more gets a single space, so it never runs into its
            // help.
            head.resize(std::max<std::size_t>(head.size() + 1, 25), ' ');
            text += head + option.help + "\n";
        }
    }
    return text + WindowKeys + "\n";
}

}  // namespace engine
