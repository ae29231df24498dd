/*
 * Reads the store settings from a JSON file and builds the store page's address from them. Load
 * chooses between the built-in values and FromFile. FromFile starts from the built-in values,
 * replaces each through Text and checks it before taking the next, so the first wrong entry ends
 * the read.
 */
#include "prefs/StoreSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/JsonFile.h"
#include "engine/platform/UrlOpener.h"

namespace catalogue {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + what);
}

// The text parameter is the fallback, returned unchanged when the key is missing. A key that is
// present with another type, null included, is an error.
std::string Text(const Json& document, const char* key, const std::filesystem::path& file,
                 std::string text) {
    const auto found = document.find(key);
    if (found == document.end()) {
        return text;
    }
    if (!found->is_string()) {
        Fail(file, std::string("\"") + key + "\" must be a text");
    }
    return found->get<std::string>();
}

// A value shown in the message, cut short if long.
std::string Shown(const std::string& value) {
    return "'" + (value.size() > 60 ? value.substr(0, 60) + "…" : value) + "'";
}

bool IsHostOnly(const std::string& host) {
    const std::size_t start = host.find("://") + 3;
    return engine::UrlOpener::IsAcceptable(host) &&
           host.find_first_of("/?#", start) == std::string::npos;
}

bool IsApplicationId(const std::string& id) {
    return !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    });
}

}  // namespace

std::string StoreSettings::AppBundleUrl() const {
    // Nothing is escaped here; that works because FromFile admits no character in the identifier
    // that has a meaning in a query.
    return storeWebHost + "/store/apps/details?id=" + applicationId;
}

StoreSettings StoreSettings::FromFile(const std::filesystem::path& file) {
    const Json document = engine::JsonFile::Read(file);
    if (!document.is_object()) {
        Fail(file, "expected an object");
    }
    StoreSettings settings;
    settings.storeWebHost = Text(document, "storeWebHost", file, settings.storeWebHost);
    if (!IsHostOnly(settings.storeWebHost)) {
        Fail(file, "\"storeWebHost\" must be an http or https address without a path, not " +
                       Shown(settings.storeWebHost));
    }
    settings.applicationId = Text(document, "applicationId", file, settings.applicationId);
    if (!IsApplicationId(settings.applicationId)) {
        Fail(file, "\"applicationId\" must hold only letters, digits, '_' and '.', not " +
                       Shown(settings.applicationId));
    }
    return settings;
}

StoreSettings StoreSettings::Load(const std::filesystem::path& file) {
    // Only a file that is surely absent falls back; one that cannot be checked fails when read.
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) {
        return {};
    }
    return FromFile(file);
}

}  // namespace catalogue
