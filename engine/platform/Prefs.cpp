#include "engine/platform/Prefs.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

// File layout: {"ints": {key: n}, "floats": {key: x}, "strings": {key: "s"}}; the sections keep
// the types apart, which JSON numbers alone would not.
constexpr const char* IntsSection = "ints";
constexpr const char* FloatsSection = "floats";
constexpr const char* StringsSection = "strings";

// The type a section holds, as the message for a wrong entry names it.
const char* Expected(const std::string& section) {
    if (section == IntsSection) {
        return "a whole number in int range";
    }
    return section == FloatsSection ? "a number in float range" : "a string";
}

using Value = Prefs::Value;

// The entry as the section's type, or nothing when it does not fit that type.
std::optional<Value> ReadEntry(const std::string& section, const nlohmann::json& entry) {
    if (section == IntsSection) {
        if (!entry.is_number_integer()) {
            return std::nullopt;
        }
        if (entry.is_number_unsigned()) {
            auto number = entry.get<std::uint64_t>();
            return number <= std::numeric_limits<int>::max()
                       ? std::optional<Value>(static_cast<int>(number))
                       : std::nullopt;
        }
        auto number = entry.get<std::int64_t>();
        bool inRange =
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return inRange ? std::optional<Value>(static_cast<int>(number)) : std::nullopt;
    }
    if (section == FloatsSection) {
        if (!entry.is_number() ||
            std::fabs(entry.get<double>()) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(entry.get<double>());
    }
    if (!entry.is_string()) {
        return std::nullopt;
    }
    return entry.get<std::string>();
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

namespace {

// Empty until first use, so that Open never first loads the default file it is about to replace.
std::optional<Prefs>& ProcessWideStore() {
    static std::optional<Prefs> store;
    return store;
}

}  // namespace

Prefs& Prefs::Instance() {
    std::optional<Prefs>& store = ProcessWideStore();
    if (!store) {
        store.emplace(Paths::PersistentDataPath() / "prefs.json");
    }
    return *store;
}

Prefs& Prefs::Open(std::filesystem::path file) {
    std::optional<Prefs>& store = ProcessWideStore();
    if (store) {
        *store = Prefs(std::move(file));
    } else {
        store.emplace(std::move(file));
    }
    return *store;
}

template <typename T>
T Prefs::Get(const std::string& key, const T& defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

void Prefs::SetInt(const std::string& key, int value) {
    _values[key] = value;
    _changed = true;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

void Prefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("prefs: refusing to store a value that is not finite under '" + key + "'");
        return;
    }
    _values[key] = value;
    _changed = true;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void Prefs::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
    _changed = true;
}

bool Prefs::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) {
        _changed = true;
    }
}

void Prefs::DeleteAll() {
    if (!_values.empty()) {
        _values.clear();
        _changed = true;
    }
}

bool Prefs::Save() {
    nlohmann::json document = {{IntsSection, nlohmann::json::object()},
                               {FloatsSection, nlohmann::json::object()},
                               {StringsSection, nlohmann::json::object()}};
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[IntsSection][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            document[FloatsSection][key] = *real;
        } else {
            document[StringsSection][key] = std::get<std::string>(value);
        }
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than lost.
    std::string text =
        document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // A folder that cannot be made shows up as the write's failure below.
    std::error_code folderError;
    std::filesystem::create_directories(_file.parent_path(), folderError);
    if (auto failure = AtomicFile::Write(_file, text)) {
        Log::Error("prefs not saved: " + *failure);
        return false;
    }
    _changed = false;
    return true;
}

bool Prefs::SaveIfChanged() {
    return !_changed || Save();
}

void Prefs::Load() {
    _values.clear();
    _changed = false;
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) {
        return;
    }
    std::ifstream stream(_file, std::ios::binary);
    if (!std::filesystem::is_regular_file(_file, error) || !stream) {
        Log::Error("cannot read prefs file '" + _file.string() + "'; starting with defaults");
        return;
    }
    std::string content{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& parseError) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest names line and
        // column.
        std::string problem = parseError.what();
        std::size_t tagEnd = problem.find("] ");
        SetAside(tagEnd == std::string::npos ? problem : problem.substr(tagEnd + 2));
        return;
    }
    if (!document.is_object()) {
        SetAside("the top level is not an object");
        return;
    }
    for (const auto& [section, entries] : document.items()) {
        if (section != IntsSection && section != FloatsSection && section != StringsSection) {
            SetAside("unknown section '" + section + "'");
            return;
        }
        if (!entries.is_object()) {
            SetAside("section '" + section + "' is not an object");
            return;
        }
        for (const auto& [key, entry] : entries.items()) {
            std::optional<Value> value = ReadEntry(section, entry);
            if (!value) {
                SetAside("'" + section + "." + key + "' is not " + Expected(section));
                return;
            }
            if (!_values.emplace(key, std::move(*value)).second) {
                SetAside("key '" + key + "' appears in more than one section");
                return;
            }
        }
    }
}

void Prefs::SetAside(const std::string& problem) {
    _values.clear();
    std::filesystem::path damaged = _file;
    damaged += ".damaged";
    std::error_code error;
    std::filesystem::rename(_file, damaged, error);
    std::string where = error ? "could not be set aside (" + error.message() + ")"
                              : "set aside as '" + damaged.string() + "'";
    Log::Error("prefs file '" + _file.string() + "' is damaged: " + problem + "; " + where +
               "; starting with defaults");
}

}  // namespace engine
