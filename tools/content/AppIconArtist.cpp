/*
 * Computes the icon from geometry instead of scaling a picture, so each size is drawn afresh.
 * Sample gives the colour of one point in a unit square, using RoundedSquare for every shape.
 * Paint averages a grid of such points per pixel, which smooths the edges, and WriteAll saves one
 * PNG for each entry of Sizes.
 */
#include "tools/content/AppIconArtist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ImageWriter.h"

namespace content {
namespace {
using engine::Color;
using engine::Vector2;

// 4 x 4 gives 16 samples a pixel, so edge coverage moves in steps of 1/16. The cost grows with the
// square of this number.
constexpr int SamplesPerSide = 4;

struct RoundedSquare {
    Vector2 centre;
    float half;    // half the side, in units of the icon's side
    float radius;  // corner radius, same units

    // Tests the signed distance to the outline. qx and qy measure how far the point lies beyond
    // the inner square on which the corner circles are centred. For the icon's outline that square
    // reaches 0.27 from the centre: the point (0.05, 0.05) gives 0.18 on both axes, a distance of
    // about 0.255, which exceeds the radius 0.2 and is outside. `radius` must not exceed `half`.
    bool Contains(Vector2 p) const {
        const float qx = std::fabs(p.x - centre.x) - (half - radius);
        const float qy = std::fabs(p.y - centre.y) - (half - radius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius <= 0.0f;
    }
};

// Alpha is fixed at 1, as mixing happens only for points already inside the outline.
Color Mix(const Color& a, const Color& b, float t) {
    return {engine::math::Lerp(a.r, b.r, t), engine::math::Lerp(a.g, b.g, t),
            engine::math::Lerp(a.b, b.b, t), 1.0f};
}

// The colour at a point of the unit square (y down), with coverage 0 outside the icon's shape.
Color Sample(Vector2 p) {
    static const RoundedSquare outline{{0.5f, 0.5f}, 0.47f, 0.2f};
    static const RoundedSquare tile{{0.5f, 0.5f}, 0.31f, 0.1f};
    if (!outline.Contains(p)) {
        return Color::Clear();
    }
    // The interface's blue, deepening towards the bottom as the start page's glow does.
    Color colour = Mix(Color::FromRgb(0x5470FF), Color::FromRgb(0x3A3FD8), p.y);
    if (tile.Contains(p)) {
        colour = Mix(colour, Color::White(), 0.16f);
    }
    // Order: top left, top right, bottom left, bottom right.
    const Color blocks[4] = {Color::FromRgb(0x7CD67C), Color::FromRgb(0x8D6E63),
                             Color::FromRgb(0x8D6E63), Color::FromRgb(0x64B5F6)};
    for (int i = 0; i < 4; ++i) {
        // The blocks span 0.305 to 0.48 and 0.52 to 0.695 on each axis, leaving a gap of 0.04.
        // They never overlap, so their order does not affect the result.
        const RoundedSquare block{
            {i % 2 == 0 ? 0.3925f : 0.6075f, i < 2 ? 0.3925f : 0.6075f}, 0.0875f, 0.03f};
        if (block.Contains(p)) {
            colour = blocks[i];
        }
    }
    return colour;
}

// Clamps before rounding, so a sum slightly above 1 cannot wrap round to a dark byte.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

const std::vector<int>& AppIconArtist::Sizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

engine::Texture AppIconArtist::Paint(int size) {
    // Starts as all zeros, so pixels that no sample covers stay fully transparent.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    const float samples = static_cast<float>(SamplesPerSide * SamplesPerSide);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Premultiplied sums over a grid of samples inside the pixel.
            float r = 0.0f;
            float g = 0.0f;
            float b = 0.0f;
            float a = 0.0f;
            for (int sy = 0; sy < SamplesPerSide; ++sy) {
                for (int sx = 0; sx < SamplesPerSide; ++sx) {
                    // Samples sit at the middle of their grid cells: 0.125, 0.375, 0.625 and 0.875
                    // of the pixel.
                    const Vector2 p{(static_cast<float>(x) + (sx + 0.5f) / SamplesPerSide) / size,
                                    (static_cast<float>(y) + (sy + 0.5f) / SamplesPerSide) / size};
                    const Color colour = Sample(p);
                    r += colour.r * colour.a;
                    g += colour.g * colour.a;
                    b += colour.b * colour.a;
                    a += colour.a;
                }
            }
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // Guards the divisions. Dividing by `a` averages the colour over covered samples only,
            // so edges do not darken, while alpha keeps the coverage: 4 of 16 samples give 0.25,
            // stored as 64.
            if (a > 0.0f) {
                pixel[0] = ToByte(r / a);
                pixel[1] = ToByte(g / a);
                pixel[2] = ToByte(b / a);
                pixel[3] = ToByte(a / samples);
            }
        }
    }
    return engine::Texture(size, size, std::move(pixels), "app icon");
}

void AppIconArtist::WriteAll(const std::filesystem::path& folder) {
    for (int size : Sizes()) {
        engine::ImageWriter::SavePng(Paint(size),
                                     folder / ("addon-catalogue-" + std::to_string(size) + ".png"));
    }
}

}  // namespace content
