#pragma once
// Key/value preference store of ints, floats and strings, kept in a JSON file. A key holds one type
// at a time: reading it as another type gives the default. Changes live in memory until Save.
// Main thread only.
//
// A damaged file is logged with its name and what is wrong, set aside as "<file>.damaged" (only
// the last one is kept) and the store starts empty, so nothing of it is lost for good.

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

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

    // Writes the file atomically. On failure logs why, keeps the changes and returns false.
    bool Save();
    // Save when anything changed since the last load or save; true when there was nothing to do.
    bool SaveIfChanged();

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void SetAside(const std::string& problem);
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _changed = false;
};

}  // namespace engine
