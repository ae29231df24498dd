#pragma once
// Turns PNG and JPEG files or bytes into RGBA8 textures with SDL_image. Thread-safe: touches no
// renderer, so worker threads may decode; the SDL_image calls themselves run one at a time,
// because every load rewrites SDL_image's global codec flags without a lock. The picture's size
// is read from its header first: pictures wider or taller than MostSide() or of more than
// MostPixels() are refused before any memory is taken for them. Failures (also a JPEG cut short,
// which SDL_image would quietly fill with grey) throw std::runtime_error naming the file and the
// reason.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class ImageDecoder {
public:
    // Generous for real pictures (an 8000x5000 photo); a damaged or hostile header claiming far
    // more is refused.
    static constexpr std::int64_t DefaultMostPixels = 40'000'000;
    // A side longer than any real picture's; a thin strip of a few hundred bytes claiming 1x20000
    // would otherwise pass the pixel count and be fitted to a card at an enormous size.
    static constexpr int DefaultMostSide = 16'384;

    static std::int64_t MostPixels();
    // Throws std::invalid_argument unless `pixels` is positive.
    static void SetMostPixels(std::int64_t pixels);
    static int MostSide();
    // Throws std::invalid_argument unless `side` is positive.
    static void SetMostSide(int side);

    // Far above any picture the app ships or downloads.
    static constexpr std::uint64_t MostFileBytes = std::uint64_t{64} << 20;

    // Only a regular file of at most MostFileBytes is read.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& path);
    // `nameForErrors` also names the texture.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes,
                                           const std::string& nameForErrors);
};

}  // namespace engine
