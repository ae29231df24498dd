/*
 * Lists the app's own command-line options and turns their texts into the options the scene is
 * built from. The table from AppExtraOptions carries the same name constants that
 * AppSceneOptionsFrom later looks up, so the two stay in step. An option that was not given leaves
 * its field at the default. A value that does not fit ends in engine::OptionsError, so no
 * half-checked options come back. --check-object-list leaves no trace in the scene options.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "data/BucketData.h"

namespace catalogue {
namespace {
// Values are echoed in messages, so a huge one is cut short.
std::string Shown(const std::string& value) {
    // Forty characters stay whole; 41 become the first 40 plus "...". The count is in bytes, so a
    // longer UTF-8 character can be split at the cut.
    return value.size() <= 40 ? value : value.substr(0, 40) + "...";
}

// Parses into 64 bits so that 4294967296 is read as a number and then refused by the range check
// instead of wrapping to 0. The whole text must be digits: "12x" stops before the end, and "-1", "
// 1" and an empty text fail too.
std::uint32_t Seed(const char* option, const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        throw engine::OptionsError(std::string("option ") + option +
                                   " wants a whole number from 0 to 4294967295, not '" +
                                   Shown(text) + "'");
    }
    return static_cast<std::uint32_t>(value);
}

AdsRunOptions AdsRunOptionsFrom(const engine::ApplicationOptions& options) {
    AdsRunOptions result;
    if (const std::string* seed = options.Extra(AdsSeedOption)) {
        result.seed = Seed(AdsSeedOption, *seed);
    }
    // The parsed mode is tested for presence before use, so an unknown word is reported here and
    // never falls back to normal.
    if (const std::string* fill = options.Extra(AdsFillOption)) {
        const auto mode = sdk::ParseFillMode(*fill);
        if (!mode) {
            throw engine::OptionsError(std::string("option ") + AdsFillOption +
                                       " wants normal, always or never, not '" + Shown(*fill) +
                                       "'");
        }
        result.fill = *mode;
    }
    return result;
}
}  // namespace

const std::vector<engine::ExtraOption>& AppExtraOptions() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<engine::ExtraOption> options = {
        {GameDirOption, "DIR",
         "the game's data folder: the game counts as installed while it exists"},
        {OpenWithOption, "PROGRAM",
         "hands add-on files to the game (default xdg-open); runs headless too"},
        {AdsSeedOption, "N", "seed of the simulated ad networks, 0..4294967295 (default 1)"},
        {AdsFillOption, "MODE", "simulated ads fill: normal, always or never (default normal)"},
        {RemoteOption, "URL",
         "take the catalogue from the bucket at URL (http or https) instead of the packaged one"},
        {CheckObjectListOption, "FILE",
         "read an object list as start-up does, print its number of records and exit"},
        {CatalogueSeedOption, "N",
         "seed of the draw of each add-on's unlock kind, 0..4294967295 (default: the clock)"},
    };
    return options;
}

AppSceneOptions AppSceneOptionsFrom(const engine::ApplicationOptions& options) {
    AppSceneOptions scene;
    // Empty, either would only fail at the hand-over, long after the mistake was made.
    if (const std::string* folder = options.Extra(GameDirOption)) {
        if (folder->empty()) {
            throw engine::OptionsError(std::string("option ") + GameDirOption +
                                       " wants a folder, not an empty text");
        }
        scene.gameDataFolder = *folder;
    }
    if (const std::string* program = options.Extra(OpenWithOption)) {
        if (program->empty()) {
            throw engine::OptionsError(std::string("option ") + OpenWithOption +
                                       " wants a program, not an empty text");
        }
        scene.openWithProgram = *program;
    }
    scene.ads = AdsRunOptionsFrom(options);
    if (const std::string* bucket = options.Extra(RemoteOption)) {
        // The address check reports std::invalid_argument; it is rethrown as OptionsError with the
        // option's name in front, like the other bad values.
        try {
            scene.bucketUrl = BucketData::CheckedBucketURL(*bucket);
        } catch (const std::invalid_argument& error) {
            throw engine::OptionsError(std::string("option ") + RemoteOption + ": " + error.what());
        }
    }
    if (const std::string* seed = options.Extra(CatalogueSeedOption)) {
        scene.catalogueSeed = Seed(CatalogueSeedOption, *seed);
    }
    return scene;
}

}  // namespace catalogue
