/*
 * Paints into a float RGBA buffer and turns it into an 8-bit texture at the end. The shapes work
 * out how much of each pixel they cover and hand that to Blend, which clips and composites; text
 * is built from filled rectangles. The gradient and the corner rounding write the buffer directly.
 * Call order matters: the gradient overwrites whatever was painted before it, and a shape painted
 * after RoundCorners can fill the cut corners again.
 */
#include "tools/ads/AdPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace adcreatives {
namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Rows of the 5x7 glyphs, the high bit of each 5-bit row on the left.
struct Glyph {
    char letter;
    std::array<std::uint8_t, 7> rows;
};

constexpr Glyph Glyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
};

// Returns null for a character without a glyph, which Text turns into a gap.
const Glyph* Find(char letter) {
    for (const Glyph& glyph : Glyphs) {
        if (glyph.letter == letter) {
            return &glyph;
        }
    }
    return nullptr;
}

}  // namespace

// Starts fully transparent, so pixels that nothing paints stay transparent in the texture.
AdPicture::AdPicture(int width, int height)
    : _width(width),
      _height(height),
      _pixels(static_cast<std::size_t>(width * height), engine::Color::Clear()) {}

// Source-over compositing with colours not premultiplied by alpha. Coverage is clamped here, so
// shapes can pass a raw edge distance. An opaque colour at coverage 0.5 over a clear pixel gives
// alpha 0.5 and keeps its full colour, since the mix is divided by the resulting alpha.
void AdPicture::Blend(int x, int y, const engine::Color& color, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const float a = Clamp01(coverage) * color.a;
    engine::Color& pixel = _pixels[static_cast<std::size_t>(y * _width + x)];
    const float outAlpha = a + pixel.a * (1.0f - a);
    // Both layers are transparent; going on would divide by zero in the mix.
    if (outAlpha <= 0.0f) {
        return;
    }
    const auto mix = [&](float source, float destination) {
        return (source * a + destination * pixel.a * (1.0f - a)) / outAlpha;
    };
    pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b), outAlpha};
}

void AdPicture::VerticalGradient(const engine::Color& top, const engine::Color& bottom) {
    for (int y = 0; y < _height; ++y) {
        // The first row gets exactly `top` and the last exactly `bottom`; a picture one row high
        // uses `top` and avoids dividing by zero. The alpha of both colours is ignored.
        const float t =
            _height > 1 ? static_cast<float>(y) / static_cast<float>(_height - 1) : 0.0f;
        const engine::Color color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                                  top.b + (bottom.b - top.b) * t, 1.0f};
        for (int x = 0; x < _width; ++x) {
            _pixels[static_cast<std::size_t>(y * _width + x)] = color;
        }
    }
}

// Coverage is the overlap of the pixel's square with the rectangle, width times height. From x0 =
// 1.25 to x1 = 2.5, pixel 1 is covered by 0.75 and pixel 2 by 0.5. Rounding the end up includes
// the last, partly covered pixel.
void AdPicture::FillRect(float x0, float y0, float x1, float y1, const engine::Color& color) {
    for (int y = std::max(0, static_cast<int>(y0));
         y < std::min(_height, static_cast<int>(std::ceil(y1))); ++y) {
        for (int x = std::max(0, static_cast<int>(x0));
             x < std::min(_width, static_cast<int>(std::ceil(x1))); ++x) {
            const float coverX =
                Clamp01(std::min(x + 1.0f, x1) - std::max(static_cast<float>(x), x0));
            const float coverY =
                Clamp01(std::min(y + 1.0f, y1) - std::max(static_cast<float>(y), y0));
            Blend(x, y, color, coverX * coverY);
        }
    }
}

// Both radii must be above zero, as they are divisors. The box is one pixel wider on each side to
// leave room for the soft edge.
void AdPicture::FillEllipse(float cx, float cy, float rx, float ry, const engine::Color& color) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float dx = (x + 0.5f - cx) / rx;
            const float dy = (y + 0.5f - cy) / ry;
            // Distance from the outline in pixels, negative inside: exact for a circle, an
            // approximation for other ellipses. With radius 10, a pixel centre 10.25 away gives
            // 0.25 and so coverage 0.25; one on the outline gets 0.5.
            const float distance = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
            Blend(x, y, color, 0.5f - distance);
        }
    }
}

void AdPicture::FillCircle(float cx, float cy, float radius, const engine::Color& color) {
    FillEllipse(cx, cy, radius, radius, color);
}

// Needs at least one corner, since the first one seeds the bounding box.
void AdPicture::FillConvex(std::span<const engine::Vector2> corners, const engine::Color& color) {
    float top = corners[0].y;
    float bottom = corners[0].y;
    float left = corners[0].x;
    float right = corners[0].x;
    for (const engine::Vector2& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
    }
    // Signed distance to the nearest edge, positive inside, for either winding.
    float area = 0.0f;
    // The shoelace sum is twice the signed area, and only its sign is used: it flips the edge
    // distances so that inside is positive in both corner orders.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector2 a = corners[i];
        const engine::Vector2 b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    for (int y = static_cast<int>(top) - 1; y <= static_cast<int>(bottom) + 1; ++y) {
        for (int x = static_cast<int>(left) - 1; x <= static_cast<int>(right) + 1; ++x) {
            const engine::Vector2 point{x + 0.5f, y + 0.5f};
            float inside = 1e9f;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const engine::Vector2 a = corners[i];
                const engine::Vector2 b = corners[(i + 1) % corners.size()];
                const engine::Vector2 edge = b - a;
                const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
                // A repeated corner makes an edge without length or direction, so it is skipped
                // before the division.
                if (length <= 0.0f) {
                    continue;
                }
                const float cross = (edge.x * (point.y - a.y) - edge.y * (point.x - a.x)) / length;
                // The smallest distance decides, because a point lies inside a convex shape only
                // if it is inside every edge.
                inside = std::min(inside, cross * winding);
            }
            Blend(x, y, color, inside + 0.5f);
        }
    }
}

// (x, y) is the top left of the first character.
void AdPicture::Text(float x, float y, float scale, std::string_view text,
                     const engine::Color& color) {
    float penX = x;
    for (char letter : text) {
        if (const Glyph* glyph = Find(letter)) {
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 5; ++column) {
                    // Column 0 reads bit 4 and column 4 reads bit 0.
                    if ((glyph->rows[static_cast<std::size_t>(row)] >> (4 - column)) & 1) {
                        FillRect(penX + column * scale, y + row * scale,
                                 penX + (column + 1) * scale, y + (row + 1) * scale, color);
                    }
                }
            }
        }
        // Five columns and one of spacing, also for characters without a glyph. TextWidth relies
        // on this same advance.
        penX += 6.0f * scale;
    }
}

// Leaves out the spacing after the last character: two characters at scale 2 take (12 - 1) * 2 =
// 22.
float AdPicture::TextWidth(float scale, std::string_view text) {
    return text.empty() ? 0.0f : (6.0f * static_cast<float>(text.size()) - 1.0f) * scale;
}

void AdPicture::RoundCorners(float radius) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            // How far the pixel centre lies beyond the inner rectangle that is inset by the
            // radius; zero between the insets.
            const float dx = std::max({radius - px, px - (_width - radius), 0.0f});
            const float dy = std::max({radius - py, py - (_height - radius), 0.0f});
            const float outside = std::sqrt(dx * dx + dy * dy) - radius;
            // Multiplying keeps transparency that was already there. With radius 10, a pixel at
            // the middle of a straight side has dx 9.5 and dy 0, so it keeps its full alpha, while
            // the corner pixel is about 3.4 outside the arc and becomes clear.
            _pixels[static_cast<std::size_t>(y * _width + x)].a *= Clamp01(0.5f - outside);
        }
    }
}

std::shared_ptr<engine::Texture> AdPicture::ToTexture() const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(_pixels.size() * 4);
    for (const engine::Color& pixel : _pixels) {
        for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            // Clamping comes before the conversion so that the value fits a byte; 0.5 becomes 128.
            rgba.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)));
        }
    }
    return engine::Texture::Create(_width, _height, std::move(rgba));
}

}  // namespace adcreatives
