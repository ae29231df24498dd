#pragma once
// Writes RGBA8 pictures to disk as PNG, creating missing parent folders. Throws
// std::runtime_error naming the path and the reason. Thread-safe.

#include <filesystem>

#include "engine/render/Texture.h"

namespace engine {

class ImageWriter {
public:
    static void SavePng(const Texture& picture, const std::filesystem::path& path);
};

}  // namespace engine
