/*
 * Holds typed preferences in a map and keeps them in a JSON file with one section for each type.
 * The constructor loads the file; setters and deletes change the map and mark it changed, and Save
 * writes the whole map when that mark is set. Loading is all or nothing: the first entry that does
 * not fit sends the file to SetAside, which empties the map and renames the file. When an existing
 * file can be neither read nor renamed, the store works in memory only and _canWrite holds Save
 * back. Nothing is saved on destruction, so callers must call Save.
 */
#include "engine/platform/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFileReader.h"
#include "engine/platform/JsonFile.h"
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
        // True for signed and unsigned whole numbers, but not for 1.0, which the parser holds as a
        // floating-point number.
        if (!entry.is_number_integer()) {
            return std::nullopt;
        }
        // Numbers without a minus sign are parsed as unsigned and must be checked as such:
        // 18446744073709551615 read as int64_t would become -1 and pass the range check below.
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
        // Checked as a double before the cast, because converting a value beyond float's range is
        // undefined: 1e39 is refused. Whole numbers such as 2 are accepted as floats.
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

// Counts the names tried: 1 stands for ".damaged", 2 to 100 for ".damaged-2" to ".damaged-100".
constexpr int MostDamagedFilesKept = 100;

// Renames `file` to "<file>.damaged", or "<file>.damaged-N" for the first N from 2 that is free;
// an existing file is never replaced. None, with `problem` set, when no name could be taken.
std::optional<std::filesystem::path> MoveAsideWithoutReplacing(const std::filesystem::path& file,
                                                               std::string* problem) {
    for (int number = 1; number <= MostDamagedFilesKept; ++number) {
        std::filesystem::path damaged = file;
        damaged += number == 1 ? ".damaged" : ".damaged-" + std::to_string(number);
        // With RENAME_NOREPLACE the kernel tests for the target and renames in one step, so no
        // other process can create the target in between.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, damaged.c_str(), RENAME_NOREPLACE) == 0) {
            return damaged;
        }
        if (errno == EEXIST) {
            continue;
        }
        // EINVAL and ENOSYS mean that the flag or the call is not supported, and fall through to
        // the plain rename; other errors would recur under the next name too, so the search ends.
        if (errno != EINVAL && errno != ENOSYS) {
            *problem = std::strerror(errno);
            return std::nullopt;
        }
        // A file system that cannot refuse to replace: look first, then rename.
        std::error_code error;
        if (std::filesystem::exists(damaged, error)) {
            continue;
        }
        std::filesystem::rename(file, damaged, error);
        if (error) {
            *problem = error.message();
            return std::nullopt;
        }
        return damaged;
    }
    *problem = std::to_string(MostDamagedFilesKept) + " damaged files are kept already";
    return std::nullopt;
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
    // Assigning replaces the contents of the same object, so references returned earlier by
    // Instance or Open stay valid and see the new file's values.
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
    // Null when the key holds another type: after SetInt("volume", 3), GetFloat("volume", 0.5f)
    // returns 0.5.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Prefs::Set(const std::string& key, Value value) {
    // Passed as an lvalue, so value is copied and still intact for the comparison and move below.
    auto [entry, added] = _values.try_emplace(key, value);
    if (!added) {
        // Variants of different types are unequal, so replacing int 1 with float 1.0 counts as a
        // change and moves the key to another section on the next Save.
        if (entry->second == value) {
            return;
        }
        entry->second = std::move(value);
    }
    _changed = true;
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

void Prefs::SetFloat(const std::string& key, float value) {
    // The library would write such a value as null, which Load refuses, and the whole file would
    // be set aside at the next start.
    if (!std::isfinite(value)) {
        Log::Warning("prefs: refusing to store a value that is not finite under '" + key + "'");
        return;
    }
    Set(key, value);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void Prefs::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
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
    // Comes before the _canWrite test: a store without changes reports success even when its file
    // must not be written.
    if (!_changed) {
        return true;
    }
    if (!_canWrite) {
        Log::Warning("prefs not saved: '" + _file.string() +
                     "' could not be read at start and is kept as it is");
        return false;
    }
    // The explicit object() makes an empty section {} and not null, which Load would reject as not
    // an object.
    nlohmann::json document = {{IntsSection, nlohmann::json::object()},
                               {FloatsSection, nlohmann::json::object()},
                               {StringsSection, nlohmann::json::object()}};
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[IntsSection][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            // Widening to double is exact, so Load's cast back gives the same float, though 0.1f
            // appears in the file with more digits than 0.1.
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
    // Cleared only after a successful write, so a failed Save can simply be called again.
    _changed = false;
    return true;
}

void Prefs::Load() {
    _values.clear();
    _changed = false;
    _canWrite = true;
    BoundedFileReader::Result read = BoundedFileReader::TryRead(_file, MostBytes);
    // _canWrite stays true here, so the first Save with changes creates the file.
    if (read.problem == BoundedFileReader::Problem::Missing) {
        return;
    }
    if (read.problem == BoundedFileReader::Problem::TooLarge) {
        SetAside("larger than the limit of " + std::to_string(MostBytes) + " bytes");
        return;
    }
    if (read.problem != BoundedFileReader::Problem::None) {
        // The contents are unknown, not known to be damaged, so the file is neither renamed nor
        // overwritten.
        _canWrite = false;
        Log::Error("cannot read prefs file '" + _file.string() + "' (" + read.reason +
                   "); starting with defaults and leaving the file as it is");
        return;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(read.content);
    } catch (const nlohmann::json::exception& parseError) {
        // Not only parse errors: a number too large for a double is out_of_range.
        SetAside(JsonFile::ProblemOf(parseError));
        return;
    }
    if (!document.is_object()) {
        SetAside("the top level is not an object");
        return;
    }
    // A section that is absent is fine: {"ints": {"level": 3}} loads one value. Only unknown names
    // are refused, since the next Save would drop their contents.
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
            // The map has one namespace for all types, so "size" under both ints and floats ends
            // up here.
            if (!_values.emplace(key, std::move(*value)).second) {
                SetAside("key '" + key + "' appears in more than one section");
                return;
            }
        }
    }
}

void Prefs::SetAside(const std::string& problem) {
    // Drops the entries accepted before the bad one, so the store never runs on half a file.
    _values.clear();
    std::string where;
    // On failure where first receives the reason, which the else branch then wraps into the full
    // phrase. On success the original name is free and _canWrite stays true, so a later Save
    // starts a new file there.
    if (const auto damaged = MoveAsideWithoutReplacing(_file, &where)) {
        where = "set aside as '" + damaged->string() + "'";
    } else {
        // Left where it is, it must not be overwritten either.
        _canWrite = false;
        where = "could not be set aside (" + where + ") and is left as it is";
    }
    Log::Error("prefs file '" + _file.string() + "' is damaged: " + problem + "; " + where +
               "; starting with defaults");
}

}  // namespace engine
