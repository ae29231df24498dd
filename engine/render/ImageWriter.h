#pragma once
// Writes RGBA8 pictures to disk as PNG or JPEG, creating missing parent folders. The picture is
// encoded in memory, then written beside its target with every write, the flush and the close
// checked, and renamed into place: a reader never sees half a picture, and a failed write (a full
// disk) leaves no file and an older target as it was. Throws std::runtime_error naming the path and
// the reason. Thread-safe.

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
