#pragma once
// Replaces a file so that readers, also after a crash or power loss, see either the old or the new
// content, never a mix: temporary file beside the target, fsync, rename over the target, fsync the
// folder. Any thread; two writers of the same target must not overlap.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Writes through "<target>.tmp". Returns nothing on success, else what failed (naming the
    // file); on failure the target is untouched and no temporary file is left behind.
    static std::optional<std::string> Write(const std::filesystem::path& target,
                                            std::string_view content);
};

}  // namespace engine
