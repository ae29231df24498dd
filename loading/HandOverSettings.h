#pragma once
// How add-on files reach the game, from the packaged settings file "settings/hand-over.json":
//   {"gameDataFolder": "...", "openWithProgram": "xdg-open", "openWithTimeLimitSeconds": 10}
// A key left out keeps its built-in value; the file itself may be absent.

#include <chrono>
#include <filesystem>
#include <string>

namespace catalogue {

class HandOverSettings {
public:
    static constexpr const char* FileName = "hand-over.json";
    static constexpr double MinTimeLimitSeconds = 0.1;
    static constexpr double MaxTimeLimitSeconds = 120.0;

    // The folder whose presence shows that the game is installed.
    std::filesystem::path gameDataFolder;
    // Started with the add-on file's path as its only argument.
    std::string openWithProgram;
    std::chrono::milliseconds openWithTimeLimit;

    static HandOverSettings BuiltIn();
    // Throws std::runtime_error naming the file and the entry that is wrong.
    static HandOverSettings FromFile(const std::filesystem::path& file);
    // FromFile when the file exists, BuiltIn() when it does not.
    static HandOverSettings Load(const std::filesystem::path& file);

    // Makes the open-with program and its time limit the ones engine::FileOpener uses; the game's
    // folder goes to the AddonOpener the caller builds.
    void Apply() const;
};

}  // namespace catalogue
