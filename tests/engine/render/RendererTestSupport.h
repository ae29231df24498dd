/*
 * Builds two-colour textures and reads single pixels back as four integers that can be compared
 * exactly or within a tolerance. Integers keep the subtraction in the comparison free of byte
 * wrap-around.
 */
#pragma once
// Pixel access and small pictures for renderer tests.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/render/Texture.h"

namespace engine::test {

using Rgba = std::array<int, 4>;

// Rows run from the top; x and y must lie inside the picture. In one 8 wide, (1, 2) starts at byte
// (2 * 8 + 1) * 4 = 68.
inline Rgba PixelAt(const Texture& picture, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) +
         static_cast<std::size_t>(x)) *
        4;
    const auto& p = picture.Pixels();
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

inline bool Near(const Rgba& a, const Rgba& b, int tolerance = 3) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

// Upper half one colour, lower half another.
inline std::shared_ptr<Texture> TwoRowTexture(int width, int height, Rgba top, Rgba bottom) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        // An odd height gives the extra row to the lower colour.
        const Rgba& row = y < height / 2 ? top : bottom;
        for (int x = 0; x < width; ++x) {
            for (int channel : row) {
                pixels.push_back(static_cast<std::uint8_t>(channel));
            }
        }
    }
    return Texture::Create(width, height, std::move(pixels), "two rows");
}

}  // namespace engine::test
