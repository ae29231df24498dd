#pragma once
// Encodes painted pictures for the package: JPEG files for the catalogue and PNG bytes for pack
// icons inside archives. Both throw std::runtime_error naming the target and the reason.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/Texture.h"

namespace content {

class PictureFiles {
public:
    // Creates missing parent folders.
    static void SaveJpeg(const engine::Texture& picture, const std::filesystem::path& path,
                         int quality);
    static std::vector<std::uint8_t> PngBytes(const engine::Texture& picture);
};

}  // namespace content
