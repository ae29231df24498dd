#include "tools/content/AppIconArtist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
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

// Inside the convex polygon whose corners run clockwise on screen (y down).
bool Inside(Vector2 p, std::initializer_list<Vector2> corners) {
    const Vector2* previous = corners.end() - 1;
    for (const Vector2& corner : corners) {
        const float cross = (corner.x - previous->x) * (p.y - previous->y) -
                            (corner.y - previous->y) * (p.x - previous->x);
        if (cross < 0.0f) {
            return false;
        }
        previous = &corner;
    }
    return true;
}

// The mark: a grass block seen from above at the game's angle, and a round badge with a
// download arrow over its lower right corner.
Color Mark(Vector2 p, Color colour) {
    constexpr float Half = 0.25f;  // half the block's width
    constexpr float Side = 0.28f;  // height of its side faces
    constexpr Vector2 North{0.46f, 0.17f};
    const Vector2 east{North.x + Half, North.y + Half * 0.5f};
    const Vector2 west{North.x - Half, North.y + Half * 0.5f};
    const Vector2 centre{North.x, North.y + Half};
    const auto below = [&](Vector2 v, float share) { return Vector2{v.x, v.y + Side * share}; };
    if (Inside(p, {North, east, centre, west})) {
        // A lighter block in the middle of the top, like a grass texture's highlight.
        const bool light = Inside(p, {{North.x, North.y + 0.07f},
                                      {North.x + 0.13f, North.y + 0.135f},
                                      {North.x, North.y + 0.2f},
                                      {North.x - 0.13f, North.y + 0.135f}});
        colour = light ? Color::FromRgb(0x9BE27A) : Color::FromRgb(0x6CC84F);
    } else if (Inside(p, {west, centre, below(centre, 1.0f), below(west, 1.0f)})) {
        colour = Inside(p, {west, centre, below(centre, 0.3f), below(west, 0.3f)})
                     ? Color::FromRgb(0x58A83F)
                     : Color::FromRgb(0x9A6B45);
    } else if (Inside(p, {centre, east, below(east, 1.0f), below(centre, 1.0f)})) {
        colour = Inside(p, {centre, east, below(east, 0.3f), below(centre, 0.3f)})
                     ? Color::FromRgb(0x3F8A2E)
                     : Color::FromRgb(0x6E4A2E);
    }
    // The badge, ringed in the background's blue so it stands off the block.
    const Vector2 badge{0.69f, 0.69f};
    const float distance = std::hypot(p.x - badge.x, p.y - badge.y);
    if (distance <= 0.205f) {
        colour = Mix(Color::FromRgb(0x5470FF), Color::FromRgb(0x3A3FD8), p.y);
    }
    if (distance <= 0.17f) {
        colour = Color::FromRgb(0xFFC83D);
        const Color ink = Color::FromRgb(0x2F34B8);
        const float x = p.x - badge.x;
        const float y = p.y - badge.y;
        const bool shaft = std::fabs(x) <= 0.03f && y >= -0.105f && y <= 0.02f;
        const bool head = y >= 0.0f && y <= 0.075f && std::fabs(x) <= 0.075f - y;
        const bool tray = y >= 0.095f && y <= 0.125f && std::fabs(x) <= 0.085f;
        if (shaft || head || tray) {
            colour = ink;
        }
    }
    return colour;
}

// The colour at a point of the unit square (y down), with coverage 0 outside the icon's shape.
Color Sample(Vector2 p) {
    static const RoundedSquare outline{{0.5f, 0.5f}, 0.47f, 0.2f};
    if (!outline.Contains(p)) {
        return Color::Clear();
    }
    // The interface's blue, deepening towards the bottom as the start page's glow does.
    return Mark(p, Mix(Color::FromRgb(0x5470FF), Color::FromRgb(0x3A3FD8), p.y));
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
