/*
 * Reads the switches for the optional catalogue features from a small JSON object. Load returns
 * the built-in values for an absent file and otherwise hands over to FromFile, which passes each
 * built-in value to Switch as the fallback for a missing key.
 */
#include "data/CatalogueFeatures.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/platform/JsonFile.h"

namespace catalogue {
namespace {
using Json = nlohmann::json;

constexpr std::uint64_t MostBytes = 64 * 1024;

bool Switch(const Json& document, const char* key, const std::filesystem::path& file, bool value) {
    const auto found = document.find(key);
    if (found == document.end()) {
        return value;
    }
    // A key that is present must hold a boolean: null, 1 or "true" throws rather than falling
    // back.
    if (!found->is_boolean()) {
        throw std::runtime_error(file.string() + ": \"" + key + "\" must be true or false");
    }
    return found->get<bool>();
}
}  // namespace

CatalogueFeatures CatalogueFeatures::FromFile(const std::filesystem::path& file) {
    const Json document = engine::JsonFile::Read(file, MostBytes);
    // Without this check an array would look like an object with no keys and quietly give the
    // built-in values.
    if (!document.is_object()) {
        throw std::runtime_error(file.string() + ": expected an object");
    }
    // Starts from the built-in values, so {"Search": false} turns off search alone. Other keys are
    // ignored.
    CatalogueFeatures features;
    features.search = Switch(document, "Search", file, features.search);
    features.favourites = Switch(document, "Favourites", file, features.favourites);
    features.categories = Switch(document, "Categories", file, features.categories);
    features.downloadMarks = Switch(document, "DownloadMarks", file, features.downloadMarks);
    return features;
}

CatalogueFeatures CatalogueFeatures::Load(const std::filesystem::path& file) {
    // Only a file that is surely absent falls back; one that cannot be checked fails when read.
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) {
        return {};
    }
    return FromFile(file);
}

}  // namespace catalogue
