#pragma once
// Saves and loads the PlayerData record in "<persistent data folder>/savegame.dat". A damaged
// or foreign file is reported and ignored when loading, and set aside before the next save
// replaces it. Main thread only.

#include <filesystem>
#include <optional>

#include "samples/save/PlayerData.h"

namespace samples {

class SaveManager2 {
public:
    static constexpr const char* FileName = "savegame.dat";

    static std::filesystem::path SavePath();

    // Throws std::runtime_error naming the file when the record could not be saved; the file
    // then holds what it held before.
    static void SaveGame(const PlayerData& playerData);
    // None when there is no file or it is not a readable save (that is logged as a warning).
    static std::optional<PlayerData> LoadGame();
};

}  // namespace samples
