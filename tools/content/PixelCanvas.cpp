/*
 * Keeps the picture as one row-by-row vector of float colours that starts out black. The fill
 * methods work out which pixels they cover and pass them to Blend, the one place that changes a
 * pixel. ToTexture turns the finished floats into bytes and leaves the canvas as it was.
 */
#include "tools/content/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/content/Palette.h"

namespace content {

using engine::Color;

PixelCanvas::PixelCanvas(int width, int height)
    : _width(width),
      _height(height),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::Black()) {}

void PixelCanvas::Blend(int x, int y, const Color& color, float alpha) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    Color& pixel = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                           static_cast<std::size_t>(x)];
    // The colour's own alpha is replaced by 1, so only the alpha argument sets the strength and
    // the canvas stays opaque.
    pixel = Mix(pixel, color.WithAlpha(1.0f), std::clamp(alpha, 0.0f, 1.0f));
}

void PixelCanvas::FillRect(int x0, int y0, int x1, int y1, const Color& color, float alpha) {
    // Clipping the loop bounds first avoids walking over pixels Blend would reject. A rectangle
    // with x1 <= x0 or y1 <= y0 draws nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, _height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, _width); ++x) {
            Blend(x, y, color, alpha);
        }
    }
}

void PixelCanvas::FillConvex(std::span<const engine::Vector2> corners, const Color& color) {
    if (corners.size() < 3) {
        return;
    }
    float top = corners[0].y;
    float bottom = corners[0].y;
    for (const auto& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // Picks the rows whose centres lie between top and bottom: a top of 2.3 starts at row 2
    // (centre 2.5), a top of 2.6 at row 3, and a bottom of 5.4 ends at row 4.
    const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int lastRow = std::min(_height - 1, static_cast<int>(std::floor(bottom - 0.5f)));
    for (int y = firstRow; y <= lastRow; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        // The span starts inside out, so a row that no edge crosses stays empty.
        float left = static_cast<float>(_width);
        float right = -1.0f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto& a = corners[i];
            const auto& b = corners[(i + 1) % corners.size()];
            // Skips edges wholly above or below the row's centre line. An edge that only touches
            // the line still counts.
            if ((centreY < a.y && centreY < b.y) || (centreY > a.y && centreY > b.y)) {
                continue;
            }
            // A level edge that gets this far lies exactly on the centre line, so both its ends
            // bound the span; the division below would be by zero.
            if (a.y == b.y) {
                left = std::min({left, a.x, b.x});
                right = std::max({right, a.x, b.x});
                continue;
            }
            // Where the edge crosses the centre line: from (2, 0) to (6, 4) at 1.5 this gives 3.5.
            const float x = a.x + (centreY - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int firstColumn = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int lastColumn = std::min(_width - 1, static_cast<int>(std::floor(right - 0.5f)));
        for (int x = firstColumn; x <= lastColumn; ++x) {
            Blend(x, y, color);
        }
    }
}

engine::Texture PixelCanvas::ToTexture() const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(_pixels.size() * 4);
    const auto byte = [](float v) {
        // Rounds to the nearest byte, so 0.5 becomes 128 where a plain cast would give 127.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (const auto& pixel : _pixels) {
        rgba.push_back(byte(pixel.r));
        rgba.push_back(byte(pixel.g));
        rgba.push_back(byte(pixel.b));
        rgba.push_back(255);
    }
    return engine::Texture(_width, _height, std::move(rgba));
}

}  // namespace content
