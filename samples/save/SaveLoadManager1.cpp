/*
 * Ties a fixed file in the persistent data folder to SaveFile's GameData record and turns each
 * outcome into a log line and a simple result. Saving and loading share SavePath, so both address
 * the same file.
 */
#include "samples/save/SaveLoadManager1.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "samples/save/SaveFile.h"

namespace samples {

std::filesystem::path SaveLoadManager1::SavePath() {
    return engine::Paths::PersistentDataPath() / FileName;
}

bool SaveLoadManager1::SaveGame() {
    // The empty payload is what Decode demands of a GameData record: length 0.
    if (auto failure = SaveFile::Write(SavePath(), SaveFile::RecordType::GameData, {})) {
        engine::Log::Error("the game was not saved: " + *failure);
        return false;
    }
    engine::Log::Info("Game saved successfully!");
    return true;
}

std::optional<GameData> SaveLoadManager1::LoadGame() {
    const SaveFile::ReadResult result = SaveFile::Read(SavePath(), SaveFile::RecordType::GameData);
    switch (result.status) {
        case SaveFile::ReadResult::Status::Missing:
            engine::Log::Info("No save file found. Creating a new game.");
            return std::nullopt;
        case SaveFile::ReadResult::Status::Damaged:
            engine::Log::Warning(result.problem + "; it is ignored and a new game starts");
            return std::nullopt;
        case SaveFile::ReadResult::Status::Loaded:
            break;
    }
    engine::Log::Info("Game loaded successfully!");
    // The record has no fields, so a default value stands for any loaded one.
    return GameData{};
}

}  // namespace samples
