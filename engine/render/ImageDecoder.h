#pragma once
// Turns PNG and JPEG files or bytes into RGBA8 textures with SDL_image. Thread-safe: touches no
// renderer, so worker threads may decode. Failures throw std::runtime_error naming the file and
// the decoder's reason.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class ImageDecoder {
public:
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& path);
    // `nameForErrors` also names the texture.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes,
                                           const std::string& nameForErrors);
};

}  // namespace engine
