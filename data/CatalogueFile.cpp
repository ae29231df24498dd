/*
 * Turns the packaged catalogue into add-on entries and stops at the first fault, so the caller
 * gets the whole list or an exception. Load checks the document's shape, then each entry's id, and
 * leaves the other fields to ReadEntry. The field helpers know nothing of the file or entry: they
 * throw a FieldError, which Load catches and rethrows as a runtime_error with that context added.
 * Files are checked for existence here, but their contents are not read.
 */
#include "data/CatalogueFile.h"

#include "data/AddonCategory.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonFile.h"
#include "engine/platform/SystemLanguage.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Thrown by a field check; the entry adds the file and entry to its message.
struct FieldError {
    // Empty when the fault is the entry as a whole; the message then has no field part.
    std::string field;
    std::string problem;
};

[[noreturn]] void FailField(std::string field, std::string problem) {
    throw FieldError{std::move(field), std::move(problem)};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Capitals, underscores and non-ASCII bytes are refused, and so is an empty id.
bool IsValidId(const std::string& id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The reference points into the parsed document, so it is valid only while that document lives
// unchanged.
const std::string& StringField(const json& entry, const char* field) {
    const auto found = entry.find(field);
    if (found == entry.end()) {
        FailField(field, "missing");
    }
    if (!found->is_string()) {
        FailField(field, "expected a string");
    }
    return found->get_ref<const std::string&>();
}

// Any language the engine knows may appear, but a text is required for each language the
// application offers. The loop below checks that after the texts are collected, so extra languages
// are kept as well.
std::vector<LocalizedString> LocalizedField(const json& value, const char* field) {
    if (!value.is_object()) {
        FailField(field, "expected an object of texts by language name");
    }
    std::vector<LocalizedString> texts;
    for (const auto& [name, text] : value.items()) {
        const auto language = engine::SystemLanguageNamed(name);
        if (!language) {
            FailField(field, "unknown language " + Quoted(name));
        }
        if (!text.is_string()) {
            FailField(field, "language " + Quoted(name) + ": expected a string");
        }
        if (text.get_ref<const std::string&>().empty()) {
            FailField(field, "language " + Quoted(name) + ": empty text");
        }
        texts.push_back({*language, text.get<std::string>()});
    }
    for (engine::SystemLanguage offered : NowLanguage::PossibleLanguages()) {
        if (std::ranges::none_of(texts, [&](const auto& t) { return t.Language == offered; })) {
            FailField(field, "missing language " + Quoted(engine::SystemLanguageName(offered)));
        }
    }
    return texts;
}

std::vector<LocalizedString> RequiredLocalizedField(const json& entry, const char* field) {
    const auto found = entry.find(field);
    if (found == entry.end()) {
        FailField(field, "missing");
    }
    return LocalizedField(*found, field);
}

// The path with forward slashes, checked to name an existing file inside `root`.
fs::path AssetPath(const std::string& authored, const fs::path& root, const std::string& field) {
    if (authored.empty()) {
        FailField(field, "empty path");
    }
    std::string relative = authored;
    // Done before the path is split, so that "..\x.jpg" breaks into the parts ".." and "x.jpg" and
    // is caught below.
    std::ranges::replace(relative, '\\', '/');
    const fs::path path(relative);
    if (path.has_root_directory()) {
        FailField(field, "path " + authored + " is not relative to the assets folder");
    }
    // Compares whole path parts: "a..b.jpg" passes, while "pictures/../x.jpg" is refused even
    // though it would end up inside the folder.
    if (std::ranges::any_of(path, [](const fs::path& part) { return part == ".."; })) {
        FailField(field, "path " + authored + " leaves the assets folder");
    }
    std::error_code error;
    // A folder, a missing file and a file whose status cannot be read all end up as "not found".
    if (!fs::is_regular_file(root / path, error)) {
        FailField(field, "file " + authored + " not found");
    }
    return root / path;
}

AddonPageDataElements ReadEntry(const json& entry, const fs::path& root) {
    static const std::vector<std::string> Known = {
        "id",     "name", "shortDescription", "description", "supportedVersions", "preview",
        "images", "file", "Category"};
    // Refusing unknown keys brings a misspelt optional field, such as "supportedVersion", to
    // light; otherwise it would simply count as absent. A new field must therefore be added to
    // Known as well as read below.
    for (const auto& [key, value] : entry.items()) {
        if (std::ranges::find(Known, key) == Known.end()) {
            FailField(key, "unknown field");
        }
    }

    AddonPageDataElements elements;
    elements.AddonName.Name = RequiredLocalizedField(entry, "name");
    elements.AddonShortDescription.ShortDescription =
        RequiredLocalizedField(entry, "shortDescription");
    elements.AddonTextFill.Description = RequiredLocalizedField(entry, "description");
    // Leaving the field out is fine, but once present it must be complete: null or a missing
    // offered language fails.
    if (const auto versions = entry.find("supportedVersions"); versions != entry.end()) {
        elements.AddonTextFill.SupportedVersions = LocalizedField(*versions, "supportedVersions");
    }

    elements.PreviewImage =
        PackagedSprite(AssetPath(StringField(entry, "preview"), root, "preview"));

    const auto images = entry.find("images");
    if (images == entry.end()) {
        FailField("images", "missing");
    }
    if (!images->is_array()) {
        FailField("images", "expected an array of paths");
    }
    // An empty array is accepted and gives an entry without images. The index goes into the field
    // name, so a bad third path is reported as "images[2]".
    for (std::size_t i = 0; i < images->size(); ++i) {
        const std::string field = "images[" + std::to_string(i) + "]";
        if (!(*images)[i].is_string()) {
            FailField(field, "expected a string");
        }
        elements.Images.emplace_back(AssetPath((*images)[i].get<std::string>(), root, field));
    }

    elements.AddonFileName = StringField(entry, "file");
    // Called for its checks alone. The entry keeps the file name as written in the catalogue, not
    // the path joined to the root.
    AssetPath(elements.AddonFileName, root, "file");
    if (const auto category = entry.find("Category"); category != entry.end()) {
        // The type is tested first because get_ref throws its own exception on a value that is not
        // a string. The limit counts bytes, so accented letters use up more than one.
        if (!category->is_string() ||
            category->get_ref<const std::string&>().size() > AddonCategory::LongestName) {
            FailField("Category", "expected a string of at most " +
                                      std::to_string(AddonCategory::LongestName) + " bytes");
        }
        elements.Category = category->get<std::string>();
    }
    return elements;
}

}  // namespace

std::vector<AddonPageDataElements> CatalogueFile::Load(const fs::path& file) {
    const json document = engine::JsonFile::Read(file);
    // A document that is not an object takes the same end iterator as a missing key, so one check
    // below covers both.
    const auto addons = document.is_object() ? document.find("addons") : document.end();
    if (addons == document.end() || !addons->is_array()) {
        throw std::runtime_error(file.string() + ": expected an object with an \"addons\" array");
    }
    if (addons->empty()) {
        throw std::runtime_error(file.string() + ": \"addons\" lists no add-on");
    }

    const fs::path root = file.parent_path();
    // Remembers where each id was first seen, for the duplicate message.
    std::map<std::string, std::size_t> indexById;
    std::vector<AddonPageDataElements> entries;
    entries.reserve(addons->size());
    for (std::size_t index = 0; index < addons->size(); ++index) {
        const json& entry = (*addons)[index];
        std::string where = file.string() + ": entry " + std::to_string(index);
        try {
            if (!entry.is_object()) {
                throw FieldError{"", "expected an object"};
            }
            // Read before the other fields so that later messages can name the entry by its id as
            // well as its index.
            const std::string& id = StringField(entry, "id");
            if (!IsValidId(id)) {
                FailField("id", Quoted(id) + " is not made of a-z, 0-9 and '-'");
            }
            where += " (" + id + ")";
            // emplace leaves an existing id alone, so `previous` is the first holder: if entries 1
            // and 4 share an id, entry 4 fails as "duplicate of entry 1".
            if (const auto [previous, added] = indexById.emplace(id, index); !added) {
                FailField("id", "duplicate of entry " + std::to_string(previous->second));
            }
            entries.push_back(ReadEntry(entry, root));
        } catch (const FieldError& error) {
            const std::string field =
                error.field.empty() ? "" : "field " + Quoted(error.field) + ": ";
            throw std::runtime_error(where + ": " + field + error.problem);
        }
    }
    return entries;
}

}  // namespace catalogue
