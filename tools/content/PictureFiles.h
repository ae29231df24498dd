#pragma once
// Encodes pack icons as PNG bytes for the archives (JPEG files go through engine::ImageWriter).
// Throws std::runtime_error naming the target and the reason.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/Texture.h"

namespace content {

class PictureFiles {
public:
    static std::vector<std::uint8_t> PngBytes(const engine::Texture& picture);
};

}  // namespace content
