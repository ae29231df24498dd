#pragma once
// Writes RGBA8 pictures to disk as PNG or JPEG, creating missing parent folders; the file is
// written beside its target and renamed into place, so a reader never sees half a picture. Throws
// std::runtime_error naming the path and the reason. Thread-safe.

#include <filesystem>

#include "engine/render/Texture.h"

namespace engine {

class ImageWriter {
public:
    static void SavePng(const Texture& picture, const std::filesystem::path& path);
    // `quality` 0..100.
    static void SaveJpeg(const Texture& picture, const std::filesystem::path& path, int quality);
};

}  // namespace engine
