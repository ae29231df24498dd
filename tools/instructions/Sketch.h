#pragma once
// Smooth flat-illustration drawing on a PixelCanvas: rounded boxes, circles, rings, round-capped
// strokes, soft shadows and gradients, all with one-pixel anti-aliased edges, and single-line
// labels set in the UI font. Coordinates are pixels, x to the right and y down; everything is
// clipped to the canvas.

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "tools/content/PixelCanvas.h"

namespace engine {
class FontLibrary;
}

namespace instructions {

// A box by its top-left corner and size.
struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    engine::Vector2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Shrunk by `amount` on every side (negative grows it).
    Box Inset(float amount) const {
        return {x + amount, y + amount, width - 2.0f * amount, height - 2.0f * amount};
    }
};

enum class TextAlign { Left, Centre };

class Sketch {
public:
    // `fonts` may be none when the picture sets no labels.
    Sketch(content::PixelCanvas& canvas, engine::FontLibrary* fonts);

    content::PixelCanvas& Canvas() const { return _canvas; }

    void FillRoundedBox(const Box& box, float radius, const engine::Color& color,
                        float alpha = 1.0f);
    // A soft shadow under a rounded box: the box grown by `blur`, fading out over it.
    void Shadow(const Box& box, float radius, float blur, float alpha);
    void FillCircle(engine::Vector2 centre, float radius, const engine::Color& color,
                    float alpha = 1.0f);
    void Ring(engine::Vector2 centre, float radius, float width, const engine::Color& color,
              float alpha = 1.0f);
    // A stroke from a to b with round caps.
    void Stroke(engine::Vector2 a, engine::Vector2 b, float width, const engine::Color& color,
                float alpha = 1.0f);
    // Part of a ring, from `fromDegrees` to `toDegrees` clockwise from the top.
    void Arc(engine::Vector2 centre, float radius, float width, float fromDegrees, float toDegrees,
             const engine::Color& color, float alpha = 1.0f);
    // A convex polygon, corners in either winding order.
    void FillPolygon(std::span<const engine::Vector2> corners, const engine::Color& color,
                     float alpha = 1.0f);
    void VerticalGradient(const Box& box, const engine::Color& top, const engine::Color& bottom);
    // Copies a picture into the box (same size), rounding its corners.
    void Inlay(const content::PixelCanvas& picture, const Box& box, float radius);
    // A tick mark fitting a square of `size` centred on `centre`.
    void Tick(engine::Vector2 centre, float size, float width, const engine::Color& color);
    // One line of text whose middle sits at `middle.y`; returns its width in pixels.
    float Label(const std::string& text, engine::Vector2 middle, float pixelSize,
                const engine::Color& color, TextAlign align = TextAlign::Left, bool bold = false);
    float LabelWidth(const std::string& text, float pixelSize, bool bold = false) const;

private:
    // Calls `coverage(x, y)` for the pixel centres of the box (grown by one pixel) and blends by
    // what it returns.
    template <class Coverage>
    void Paint(const Box& bounds, const engine::Color& color, float alpha, Coverage coverage);

    content::PixelCanvas& _canvas;
    engine::FontLibrary* _fonts;
};

}  // namespace instructions
