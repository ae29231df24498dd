#pragma once
// Tells whether an add-on file (a zip archive: .mcpack, .mcaddon) is whole: its end-of-central-
// directory record is present and its central directory lies where that record says, with as many
// entries as it says, each pointing before the directory. A file cut short or overwritten in part
// fails. Reads at most the record's search area and the directory (bounded); any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class AddonArchiveCheck {
public:
    // A central directory larger than this is refused as damaged.
    static constexpr std::uint64_t MaxDirectoryBytes = std::uint64_t{64} << 20;

    // What is wrong with the file, or none when it is a whole archive. A file that cannot be read
    // is a problem too (named with the reason).
    static std::optional<std::string> Problem(const std::filesystem::path& file);
};
