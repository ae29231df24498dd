#pragma once
// An opaque picture being painted, in float RGB, top row first. Drawing outside the bounds is
// clipped; coordinates are pixels with x to the right and y down.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace content {

class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Mixes the colour over the pixel by alpha (0 keeps it, 1 replaces it).
    void Blend(int x, int y, const engine::Color& color, float alpha = 1.0f);
    // Pixels x0 <= x < x1, y0 <= y < y1.
    void FillRect(int x0, int y0, int x1, int y1, const engine::Color& color, float alpha = 1.0f);
    // A convex polygon; a pixel is filled when its centre is inside or on the edge.
    void FillConvex(std::span<const engine::Vector2> corners, const engine::Color& color);

    engine::Texture ToTexture() const;

private:
    int _width;
    int _height;
    std::vector<engine::Color> _pixels;
};

}  // namespace content
