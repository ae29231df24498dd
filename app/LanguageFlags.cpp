/*
 * Computes a flag pixel by pixel and packs it into an opaque RGBA texture. The British flag's
 * layers are tested from front to back, so the first match wins.
 */
#include "app/LanguageFlags.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace catalogue {

std::uint32_t LanguageFlagColour(engine::SystemLanguage language, int x, int y, int width,
                                 int height) {
    // At a height of 64, rows 0 to 31 are red. Every other language gets the British flag.
    if (language == engine::SystemLanguage::Indonesian) {
        return y < height / 2 ? 0xCE1126 : 0xFFFFFF;
    }
    // Distances are measured from the pixel's centre, which keeps the picture symmetric about its
    // middle lines.
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Dividing by the diagonal's length turns the products below into distances in pixels.
    const float diagonal = std::sqrt(w * w + h * h);
    // Distance from each of the two corner-to-corner lines.
    const float saltire =
        std::min(std::abs(px * h - py * w), std::abs(px * h - (h - py) * w)) / diagonal;
    const float cross = std::min(std::abs(px - w / 2.0f), std::abs(py - h / 2.0f));
    // At a height of 64 the red arm reaches 6.4 pixels either side of its centre line and the
    // white edge about 10.7. Testing the saltire first would draw it over the cross.
    if (cross < h / 10.0f) {
        return 0xC8102E;
    }
    if (cross < h / 6.0f) {
        return 0xFFFFFF;
    }
    if (saltire < h / 30.0f) {
        return 0xC8102E;
    }
    if (saltire < h / 10.0f) {
        return 0xFFFFFF;
    }
    return 0x012169;
}

std::shared_ptr<engine::Sprite> LanguageFlagSprite(engine::SystemLanguage language) {
    constexpr int width = 96;
    constexpr int height = 64;
    std::vector<std::uint8_t> pixels(width * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = LanguageFlagColour(language, x, y, width, height);
            // Four bytes a pixel, row by row: (1, 2) starts at byte (2 * 96 + 1) * 4 = 772.
            std::uint8_t* pixel = &pixels[(y * width + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
            pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
            pixel[2] = static_cast<std::uint8_t>(rgb);
            pixel[3] = 255;
        }
    }
    return engine::Sprite::Create(engine::Texture::Create(width, height, std::move(pixels)));
}

}  // namespace catalogue
