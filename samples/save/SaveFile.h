#pragma once
// The byte format of the sample save files, and reading and writing them safely.
//
// A file is one record, all numbers little-endian:
//   0  magic "SMPS" (4 bytes)     8  payload length n (u32)
//   4  format version (u16) = 1  12  payload (n bytes)
//   6  record type (u16)         12 + n  CRC-32 (IEEE) of the bytes 0 .. 12 + n - 1
// Record types: 1 GameData (no payload), 2 PlayerData (currentLevel, i32).
//
// Reading accepts only a whole, unchanged file of the expected record type: anything else
// (truncated, damaged, another version, another record, not a save at all, larger than any save)
// is reported as damaged and left where it is. Writing replaces the file atomically; an existing
// file that is not a readable save is first set aside as "<file>.damaged" (or "<file>.damaged-2",
// ... so that an earlier one set aside is never replaced), so nothing unread is overwritten.
// Any thread; two writers of one file must not overlap.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace samples {

class SaveFile {
public:
    enum class RecordType : std::uint16_t { GameData = 1, PlayerData = 2 };
    static constexpr std::uint16_t FormatVersion = 1;
    // No record comes near this; a larger file is not read into memory at all.
    static constexpr std::uintmax_t LargestFile = 4096;

    struct ReadResult {
        enum class Status { Loaded, Missing, Damaged };
        Status status = Status::Missing;
        std::vector<std::uint8_t> payload;  // Loaded
        std::string problem;                // Damaged: what is wrong, naming the file
    };

    static std::vector<std::uint8_t> Encode(RecordType type,
                                            const std::vector<std::uint8_t>& payload);
    // What is wrong with `bytes` as a record of `type`; none when it is one (payload then set).
    static std::optional<std::string> Decode(std::string_view bytes, RecordType type,
                                             std::vector<std::uint8_t>& payload);

    static ReadResult Read(const std::filesystem::path& file, RecordType type);
    // Returns what failed (naming the file), or nothing once the file holds the record.
    static std::optional<std::string> Write(const std::filesystem::path& file, RecordType type,
                                            const std::vector<std::uint8_t>& payload);

    static std::uint32_t Crc32(std::string_view bytes);
};

}  // namespace samples
