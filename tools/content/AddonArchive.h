#pragma once
// Builds the add-on file of one catalogue entry: a .mcpack holds one resource pack at the archive
// root; a .mcaddon holds a resource pack and a behaviour pack, each in its own folder.

#include <cstdint>
#include <vector>

#include "tools/content/ContentEntry.h"

namespace content {

class AddonArchive {
public:
    // packIcon is PNG data. Throws std::invalid_argument for a file name that is neither.
    static std::vector<std::uint8_t> Build(const ContentEntry& entry,
                                           const std::vector<std::uint8_t>& packIcon);
};

}  // namespace content
