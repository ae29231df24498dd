/*
 * Turns the catalogue JSON into a list of ContentEntry values and gives up with an exception at
 * the first problem, so a caller never gets a partial list. Load opens and parses the file, then
 * wraps each element of "addons" in an EntryReader. The reader's getters check a field's presence
 * and type before returning it, and each failure ends in Fail, which puts the file, index and id
 * in front of the message. Entries keep the order they have in the file.
 */
#include "tools/content/ContentCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace content {

namespace {

using nlohmann::json;

// Path runs this before its checks, so a leading backslash is caught as a leading slash:
// "\a\b.png" becomes "/a/b.png" and is refused.
std::string SlashPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Keeps references to the file path and the JSON entry, so a reader must not outlive the document
// Load parsed; Load makes a new one for each element.
class EntryReader {
public:
    EntryReader(const std::filesystem::path& file, const json& entry, std::size_t index)
        : _file(file), _entry(entry), _index(index) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        // The id is looked up by hand because Text would call Fail again on a missing id and never
        // end. An entry without a text id is shown as "?".
        std::string id = _entry.is_object() && _entry.contains("id") && _entry["id"].is_string()
                             ? _entry["id"].get<std::string>()
                             : "?";
        throw std::runtime_error(_file.string() + ": entry " + std::to_string(_index) + " (" + id +
                                 "): field \"" + field + "\": " + problem);
    }

    std::string Text(const std::string& field) const {
        // The contains test has to come first: operator[] on a const json value is undefined for a
        // missing key. It is also false for an entry that is not an object, which therefore fails
        // here too.
        if (!_entry.contains(field) || !_entry[field].is_string() ||
            _entry[field].get<std::string>().empty()) {
            Fail(field, "missing or not a text");
        }
        return _entry[field].get<std::string>();
    }

    // Expects a nested object such as "name": {"English": "..."}. Unlike Text, it accepts an empty
    // string.
    std::string Localized(const std::string& field, const std::string& language) const {
        if (!_entry.contains(field) || !_entry[field].is_object() ||
            !_entry[field].contains(language) || !_entry[field][language].is_string()) {
            Fail(field, "no " + language + " text");
        }
        return _entry[field][language].get<std::string>();
    }

    // A path relative to the assets folder that cannot leave it; backslashes become slashes.
    std::string Path(const std::string& field, const std::string& raw) const {
        const std::string path = SlashPath(raw);
        // The ".." search is by substring, so "a..b.png" is refused as well as "../b.png". The ':'
        // test refuses drive prefixes such as "C:/b.png".
        if (path.empty() || path.front() == '/' || path.find(':') != std::string::npos ||
            path.find("..") != std::string::npos) {
            Fail(field, "path " + raw + " must stay inside the assets folder");
        }
        return path;
    }

    std::vector<std::string> Paths(const std::string& field) const {
        if (!_entry.contains(field) || !_entry[field].is_array()) {
            Fail(field, "missing or not a list");
        }
        std::vector<std::string> paths;
        // Order and duplicates are kept, and an empty list is valid and gives an empty vector.
        for (const auto& path : _entry[field]) {
            if (!path.is_string()) {
                Fail(field, "holds something other than a path");
            }
            paths.push_back(Path(field, path.get<std::string>()));
        }
        return paths;
    }

    std::array<int, 3> MinVersion() const {
        // Only an absent field gets the default; one that is present but has no English text fails
        // in Localized.
        if (!_entry.contains("supportedVersions")) {
            return {1, 20, 0};
        }
        // The leftmost match in the text wins and the third number is optional: "1.19.50 - 1.21"
        // gives {1, 19, 50} and "1.20+" gives {1, 20, 0}.
        static const std::regex First(R"((\d+)\.(\d+)(?:\.(\d+))?)");
        const std::string text = Localized("supportedVersions", "English");
        std::smatch match;
        if (!std::regex_search(text, match, First)) {
            Fail("supportedVersions", "no version number in \"" + text + "\"");
        }
        return {std::stoi(match[1]), std::stoi(match[2]),
                match[3].matched ? std::stoi(match[3]) : 0};
    }

private:
    const std::filesystem::path& _file;
    const json& _entry;
    std::size_t _index;
};

}  // namespace

std::vector<ContentEntry> ContentCatalogue::Load(const std::filesystem::path& catalogueFile) {
    std::ifstream stream(catalogueFile);
    if (!stream) {
        throw std::runtime_error(catalogueFile.string() + ": cannot be opened");
    }
    // With exceptions turned off, malformed input comes back as a discarded value, so it is
    // reported by the same error as a missing list.
    const json document = json::parse(stream, nullptr, false);
    if (document.is_discarded() || !document.contains("addons") || !document["addons"].is_array()) {
        throw std::runtime_error(catalogueFile.string() +
                                 ": not valid JSON with an \"addons\" list");
    }
    std::vector<ContentEntry> entries;
    for (std::size_t i = 0; i < document["addons"].size(); ++i) {
        const EntryReader reader(catalogueFile, document["addons"][i], i);
        ContentEntry entry;
        entry.id = reader.Text("id");
        // The current entry is not in the list yet, so it cannot match itself. Ids are compared
        // exactly, including case.
        for (const auto& earlier : entries) {
            if (earlier.id == entry.id) {
                reader.Fail("id", "used by an earlier entry too");
            }
        }
        entry.englishName = reader.Localized("name", "English");
        entry.englishSummary = reader.Localized("shortDescription", "English");
        entry.indonesianName = reader.Localized("name", "Indonesian");
        entry.indonesianSummary = reader.Localized("shortDescription", "Indonesian");
        entry.minEngineVersion = reader.MinVersion();
        entry.preview = reader.Path("preview", reader.Text("preview"));
        entry.images = reader.Paths("images");
        entry.file = reader.Path("file", reader.Text("file"));
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace content
