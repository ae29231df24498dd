#pragma once
// A picture of a test-ad creative being painted: RGBA in floats, top row first, x right and y
// down. Shapes are antialiased over about one pixel; drawing outside the bounds is clipped.

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace adcreatives {

class AdPicture {
public:
    AdPicture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Mixes `color` over the pixel with `coverage` (0 keeps it, 1 replaces it).
    void Blend(int x, int y, const engine::Color& color, float coverage);
    void VerticalGradient(const engine::Color& top, const engine::Color& bottom);
    void FillRect(float x0, float y0, float x1, float y1, const engine::Color& color);
    void FillCircle(float cx, float cy, float radius, const engine::Color& color);
    void FillEllipse(float cx, float cy, float rx, float ry, const engine::Color& color);
    // A convex polygon, corners in order.
    void FillConvex(std::span<const engine::Vector2> corners, const engine::Color& color);
    // Capital letters, digits and spaces in a 5x7 pixel font, each font pixel `scale` wide.
    void Text(float x, float y, float scale, std::string_view text, const engine::Color& color);
    static float TextWidth(float scale, std::string_view text);
    // Makes everything outside a rounded rectangle over the whole picture transparent.
    void RoundCorners(float radius);

    std::shared_ptr<engine::Texture> ToTexture() const;

private:
    int _width;
    int _height;
    std::vector<engine::Color> _pixels;
};

}  // namespace adcreatives
