/*
 * Reads the hand-over settings from a JSON object laid over the built-in values, and passes the
 * open-with part on to engine::FileOpener. Load picks between BuiltIn and FromFile; FromFile
 * checks each entry as it takes it, so a returned object has passed every check. Nothing takes
 * effect until Apply is called.
 */
#include "loading/HandOverSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/FileOpener.h"
#include "engine/platform/JsonFile.h"
#include "loading/AddonOpener.h"

namespace catalogue {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + what);
}

// The last parameter is the value to keep when the key is absent; a key that is present but
// unusable fails instead of falling back.
std::string Text(const Json& document, const char* key, const std::filesystem::path& file,
                 std::string text) {
    const auto found = document.find(key);
    if (found == document.end()) {
        return text;
    }
    // JSON can carry a NUL inside a text, and such a value would be cut short wherever it is used
    // as a C string.
    if (!found->is_string() || found->get<std::string>().empty() ||
        found->get<std::string>().find('\0') != std::string::npos) {
        Fail(file, std::string("\"") + key + "\" must be a non-empty text");
    }
    return found->get<std::string>();
}

}  // namespace

HandOverSettings HandOverSettings::BuiltIn() {
    return {AddonOpener::DefaultGameDataFolder, engine::FileOpener::DefaultProgram,
            engine::FileOpener::DefaultTimeLimit};
}

HandOverSettings HandOverSettings::FromFile(const std::filesystem::path& file) {
    const Json document = engine::JsonFile::Read(file);
    if (!document.is_object()) {
        Fail(file, "expected an object");
    }
    HandOverSettings settings = BuiltIn();
    settings.gameDataFolder =
        Text(document, "gameDataFolder", file, settings.gameDataFolder.string());
    if (!settings.gameDataFolder.is_absolute()) {
        Fail(file, "\"gameDataFolder\" must be an absolute path");
    }
    settings.openWithProgram = Text(document, "openWithProgram", file, settings.openWithProgram);
    if (const auto limit = document.find("openWithTimeLimitSeconds"); limit != document.end()) {
        // Anything but a number becomes NaN, which fails both comparisons below, so one test
        // covers wrong types and wrong ranges: the text "10" is refused just as 500 is.
        const double seconds = limit->is_number() ? limit->get<double>() : std::nan("");
        if (!(seconds >= MinTimeLimitSeconds && seconds <= MaxTimeLimitSeconds)) {
            Fail(file,
                 "\"openWithTimeLimitSeconds\" must be a number of seconds from 0.1 to 120, "
                 "not " +
                     limit->dump().substr(0, 40));
        }
        // Rounded to whole milliseconds: 0.1 becomes 100.
        settings.openWithTimeLimit = std::chrono::milliseconds(std::lround(seconds * 1000.0));
    }
    return settings;
}

HandOverSettings HandOverSettings::Load(const std::filesystem::path& file) {
    // Only a file that is surely absent falls back; one that cannot be checked fails when read.
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) {
        return BuiltIn();
    }
    return FromFile(file);
}

void HandOverSettings::Apply() const {
    engine::FileOpener::SetProgram(openWithProgram);
    engine::FileOpener::SetTimeLimit(openWithTimeLimit);
}

}  // namespace catalogue
