/*
 * Turns a payload into a checksummed record and back, and moves such records to and from disk.
 * Encode and Decode work on bytes in memory alone; Read wraps Decode with the file checks, and
 * Write calls Read first to learn whether the existing file must be set aside before Encode's
 * output replaces it. Failures come back as text or as a status, so callers decide whether to log
 * or throw.
 */
#include "samples/save/SaveFile.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace samples {
namespace {

constexpr std::string_view Magic = "SMPS";
constexpr std::size_t HeaderSize = 12;
constexpr std::size_t ChecksumSize = 4;

// Appends the low size bytes of value, lowest first, whatever the host's byte order: 0x0102 with
// size 2 appends 02 then 01.
void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

std::uint32_t Get(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // The inner cast to an unsigned byte matters where char is signed: byte 0xFF would
        // otherwise widen to 0xFFFFFFFF and overwrite the higher bytes.
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    }
    return value;
}

const char* NameOf(std::uint32_t type) {
    switch (type) {
        case static_cast<std::uint32_t>(SaveFile::RecordType::GameData):
            return "GameData";
        case static_cast<std::uint32_t>(SaveFile::RecordType::PlayerData):
            return "PlayerData";
        default:
            return nullptr;
    }
}

std::size_t PayloadSizeOf(SaveFile::RecordType type) {
    return type == SaveFile::RecordType::PlayerData ? 4 : 0;
}

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// A free "<file>.damaged[-N]" name.
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(candidate, error) && !error) {
            return candidate;
        }
    }
}

}  // namespace

std::uint32_t SaveFile::Crc32(std::string_view bytes) {
    // Built once, on first use, with concurrent first callers waiting for it. Each entry is the
    // effect of eight bit steps on one byte: 128 shifts down to 1 in seven steps, and the eighth
    // gives 0xEDB88320.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) {
                value = (value & 1u) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            }
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc = table[(crc ^ static_cast<std::uint8_t>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> SaveFile::Encode(RecordType type,
                                           const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> bytes(Magic.begin(), Magic.end());
    Put(bytes, FormatVersion, 2);
    Put(bytes, static_cast<std::uint16_t>(type), 2);
    Put(bytes, static_cast<std::uint32_t>(payload.size()), 4);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    const std::string_view written(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The checksum is computed before Put appends it, so it covers header and payload only, and
    // the view is not used after bytes may have reallocated. A PlayerData record comes to 12 + 4 +
    // 4 = 20 bytes.
    Put(bytes, Crc32(written), 4);
    return bytes;
}

std::optional<std::string> SaveFile::Decode(std::string_view bytes, RecordType type,
                                            std::vector<std::uint8_t>& payload) {
    // At least 16 bytes are needed so that the fixed header reads stay in range and the
    // subtraction below cannot wrap.
    if (bytes.size() < HeaderSize + ChecksumSize || bytes.substr(0, Magic.size()) != Magic) {
        return "not a save file";
    }
    const std::uint32_t version = Get(bytes, 4, 2);
    if (version != FormatVersion) {
        return "save format version " + std::to_string(version) + ", this build reads " +
               std::to_string(FormatVersion);
    }
    const std::uint32_t length = Get(bytes, 8, 4);
    // For a 20-byte file only length 4 passes, which also keeps end and the checksum read inside
    // the bytes.
    if (length != bytes.size() - HeaderSize - ChecksumSize) {
        return "the record is cut short or has bytes after it";
    }
    const std::size_t end = HeaderSize + length;
    if (Crc32(bytes.substr(0, end)) != Get(bytes, end, 4)) {
        return "the checksum does not match (the file is damaged)";
    }
    // Compared after the checksum, so a mismatch points to an intact record of another type, not a
    // damaged type field.
    const std::uint32_t found = Get(bytes, 6, 2);
    if (found != static_cast<std::uint32_t>(type)) {
        const char* name = NameOf(found);
        return std::string("it holds ") +
               (name ? std::string("a ") + name + " record" : "an unknown record type") + ", not " +
               NameOf(static_cast<std::uint32_t>(type));
    }
    if (length != PayloadSizeOf(type)) {
        return std::string("a ") + NameOf(found) + " record of the wrong size";
    }
    // Reached only after all the checks, so a refused record leaves the caller's payload as it
    // was.
    payload.clear();
    for (const char byte : bytes.substr(HeaderSize, length)) {
        payload.push_back(static_cast<std::uint8_t>(byte));
    }
    return std::nullopt;
}

SaveFile::ReadResult SaveFile::Read(const std::filesystem::path& file, RecordType type) {
    ReadResult result;
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    // An existence check that fails counts as Damaged, not Missing, so Write does not take the
    // file for absent.
    if (error) {
        result.status = ReadResult::Status::Damaged;
        result.problem = "save file " + Quoted(file) + " cannot be read: " + error.message();
        return result;
    }
    if (!exists) {
        return result;
    }
    result.status = ReadResult::Status::Damaged;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || !std::filesystem::is_regular_file(file, error)) {
        result.problem = "save file " + Quoted(file) + " is not a readable file";
        return result;
    }
    if (size > LargestFile) {
        result.problem = "save file " + Quoted(file) + " is " + std::to_string(size) +
                         " bytes, larger than any save";
        return result;
    }
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream),
                            std::istreambuf_iterator<char>()};
    if (!stream.good() && !stream.eof()) {
        result.problem = "save file " + Quoted(file) + " cannot be read";
        return result;
    }
    if (auto problem = Decode(bytes, type, result.payload)) {
        result.problem = "save file " + Quoted(file) + ": " + *problem;
        return result;
    }
    result.status = ReadResult::Status::Loaded;
    return result;
}

std::optional<std::string> SaveFile::Write(const std::filesystem::path& file, RecordType type,
                                           const std::vector<std::uint8_t>& payload) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // An intact file of another type or version counts as Damaged too, so it is moved aside. If
    // the move fails, the save is given up before the new record is written.
    if (Read(file, type).status == ReadResult::Status::Damaged) {
        const std::filesystem::path aside = SetAsideName(file);
        std::filesystem::rename(file, aside, error);
        if (error) {
            return "save file " + Quoted(file) +
                   " is not a readable save and cannot be set aside (" + error.message() +
                   "); it was left as it is";
        }
    }
    const auto bytes = Encode(type, payload);
    return engine::AtomicFile::Write(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace samples
