#pragma once
// Key/value preference store of ints, floats and strings, kept in a JSON file. A key holds one type
// at a time: reading it as another type gives the default. Changes live in memory until Save; a
// set that leaves the value as it was is no change. Main thread only.
//
// A damaged file is logged with its name and what is wrong, set aside as "<file>.damaged" (or
// "<file>.damaged-2" and on when earlier ones are still there, never replacing one) and the store
// starts empty, so nothing of it is lost for good; so is a file larger than MostBytes. A file that
// exists but cannot be read (no permission, an I/O error, not a regular file) or cannot be set
// aside is never overwritten: the store runs on defaults and Save refuses.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    // A handful of keys take a few hundred bytes.
    static constexpr std::uint64_t MostBytes = std::uint64_t{1} << 20;

    // Loads `file` when it exists; a missing file is an empty store.
    explicit Prefs(std::filesystem::path file);

    // The process-wide store, bound on first use to "<persistent data folder>/prefs.json".
    static Prefs& Instance();
    // Rebinds the process-wide store to `file`, dropping unsaved changes, and returns it.
    static Prefs& Open(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    // JSON has no infinities or NaN: such a value is refused with a warning.
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file atomically when anything changed since the last load or save (true when
    // there was nothing to do). On failure logs why, keeps the changes and returns false.
    bool Save();
    bool SaveIfChanged() { return Save(); }
    // False when the file could not be read at start: it is kept as it is and never written.
    bool CanWrite() const { return _canWrite; }

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void SetAside(const std::string& problem);
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;
    void Set(const std::string& key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _changed = false;
    bool _canWrite = true;
};

}  // namespace engine
