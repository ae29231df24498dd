/*
 * Converts the player's level to four little-endian bytes and back, leaving the file format and
 * its checks to SaveFile. Nothing is kept in memory between calls. A failed save throws, while a
 * failed load only yields no value.
 */
#include "samples/save/SaveManager2.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "samples/save/SaveFile.h"

namespace samples {

std::filesystem::path SaveManager2::SavePath() {
    return engine::Paths::PersistentDataPath() / FileName;
}

void SaveManager2::SaveGame(const PlayerData& playerData) {
    // Going through unsigned keeps the bit pattern, so negative levels survive too: 300 becomes 2C
    // 01 00 00 and -2 becomes FE FF FF FF.
    const auto level = static_cast<std::uint32_t>(playerData.currentLevel);
    const std::vector<std::uint8_t> payload = {
        static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level >> 8),
        static_cast<std::uint8_t>(level >> 16), static_cast<std::uint8_t>(level >> 24)};
    if (auto failure = SaveFile::Write(SavePath(), SaveFile::RecordType::PlayerData, payload)) {
        throw std::runtime_error(*failure);
    }
}

std::optional<PlayerData> SaveManager2::LoadGame() {
    const SaveFile::ReadResult result =
        SaveFile::Read(SavePath(), SaveFile::RecordType::PlayerData);
    if (result.status == SaveFile::ReadResult::Status::Damaged) {
        engine::Log::Warning(result.problem + "; it is ignored");
    }
    if (result.status != SaveFile::ReadResult::Status::Loaded) {
        return std::nullopt;
    }
    // Loaded guarantees four bytes here, since Decode refuses a PlayerData record of any other
    // length.
    const auto& bytes = result.payload;
    const std::uint32_t level = bytes[0] | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return PlayerData{static_cast<std::int32_t>(level)};
}

}  // namespace samples
