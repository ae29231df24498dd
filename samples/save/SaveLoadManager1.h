#pragma once
// Saves and loads the (empty) GameData record in "<persistent data folder>/savefile.dat" and logs
// how it went. A damaged or foreign file is reported and ignored when loading, and set aside
// before the next save replaces it. Single (see SingleComponent). Main thread only.

#include <filesystem>
#include <optional>

#include "samples/common/SingleComponent.h"
#include "samples/save/GameData.h"

namespace samples {

class SaveLoadManager1 : public SingleComponent<SaveLoadManager1> {
public:
    static constexpr const char* FileName = "savefile.dat";

    static std::filesystem::path SavePath();

    // Logs "Game saved successfully!", or the failure as an error; true once saved.
    bool SaveGame();
    // Logs "No save file found. Creating a new game." or "Game loaded successfully!"; none when
    // there is no readable save.
    std::optional<GameData> LoadGame();

protected:
    void Awake() override { ClaimInstance(); }
};

}  // namespace samples
