/*
 * Draws smooth shapes by measuring how far pixel centres lie from an outline and turning that
 * distance into a blend amount. The shape methods supply a bounding box and a coverage function to
 * Paint, which clips to the canvas and blends. Inlay and Label instead walk their own source
 * pixels, and VerticalGradient fills rows. Everything goes straight to one canvas held by
 * reference, so call order is layer order and the canvas must outlive the sketch. The font library
 * matters to the two label methods, which throw without it.
 */
#include "tools/instructions/Sketch.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/FontLibrary.h"

namespace instructions {
namespace {

using engine::Color;
using engine::Vector2;

// Signed distance from a rounded box (negative inside).
float RoundedBoxDistance(const Box& box, float radius, Vector2 point) {
    // Measures from an inner box shrunk by the radius, with the point folded into one quadrant.
    // For a 100 by 60 box of radius 10, a point 60 right of the centre has dx 20 and dy -20,
    // giving 20 - 10 = 10 pixels outside.
    const Vector2 centre = box.Centre();
    const float halfWidth = box.width * 0.5f - radius;
    const float halfHeight = box.height * 0.5f - radius;
    const float dx = std::fabs(point.x - centre.x) - halfWidth;
    const float dy = std::fabs(point.y - centre.y) - halfHeight;
    const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    // Counts when the point is within the inner box on both axes. At the centre of that same box
    // it is -20, so the result is -30, the distance to the nearest side.
    const float inside = std::min(std::max(dx, dy), 0.0f);
    return outside + inside - radius;
}

float SegmentDistance(Vector2 a, Vector2 b, Vector2 point) {
    const Vector2 ab = b - a;
    // This is the squared length, which is what the projection below divides by.
    const float length = ab.SqrMagnitude();
    // Clamping keeps the nearest point on the segment, which is what rounds a stroke's ends. From
    // (0, 0) to (10, 0), the point (13, 4) gives 1.3, cut to 1, and a distance of 5. A segment of
    // no length acts as a point.
    const float t =
        length > 0.0f ? std::clamp(Vector2::Dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return (point - (a + ab * t)).Magnitude();
}

// Pixel coverage of a shape from its signed distance at the pixel centre.
float EdgeCoverage(float distance) {
    // A ramp one pixel wide: full at -0.5, half on the outline, nothing from 0.5 outwards.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

TTF_Font* FontFor(engine::FontLibrary* fonts, float pixelSize, bool bold) {
    if (fonts == nullptr) {
        throw std::logic_error("a picture with labels needs the UI font");
    }
    // Sizes are rounded to whole pixels here for both label methods, so a measured width belongs
    // to the font that is drawn.
    TTF_Font* font =
        fonts->Font(bold ? engine::FontWeight::Bold : engine::FontWeight::Regular,
                    engine::FontSlant::Upright, static_cast<int>(std::lround(pixelSize)));
    if (font == nullptr) {
        throw std::runtime_error(std::string("cannot open the UI font: ") + TTF_GetError());
    }
    return font;
}

}  // namespace

Sketch::Sketch(content::PixelCanvas& canvas, engine::FontLibrary* fonts)
    : _canvas(canvas), _fonts(fonts) {}

template <class Coverage>
void Sketch::Paint(const Box& bounds, const Color& color, float alpha, Coverage coverage) {
    // The extra pixel keeps the soft edge, which reaches half a pixel past the outline. Bounds
    // from 10.2 to 20.5 visit columns 9 to 21. A shape wholly off the canvas leaves an empty
    // range.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    const int x1 = std::min(_canvas.Width(), static_cast<int>(std::ceil(bounds.Right())) + 1);
    const int y1 = std::min(_canvas.Height(), static_cast<int>(std::ceil(bounds.Bottom())) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float amount =
                coverage(Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (amount > 0.0f) {
                _canvas.Blend(x, y, color, amount * alpha);
            }
        }
    }
}

void Sketch::FillRoundedBox(const Box& box, float radius, const Color& color, float alpha) {
    // A radius over half the shorter side would turn the inner box inside out. A 100 by 40 box
    // asked for 50 gets 20, a pill shape. The sizes must not be negative.
    radius = std::clamp(radius, 0.0f, std::min(box.width, box.height) * 0.5f);
    Paint(box, color, alpha,
          [&](Vector2 point) { return EdgeCoverage(RoundedBoxDistance(box, radius, point)); });
}

void Sketch::Shadow(const Box& box, float radius, float blur, float alpha) {
    const Box bounds = box.Inset(-blur);
    Paint(bounds, Color::FromRgb(0x0B1020), alpha, [&](Vector2 point) {
        const float distance = RoundedBoxDistance(box, radius, point);
        // Full strength under the box, then falling to nothing at `blur`, which must be above
        // zero. Squaring makes the fade drop quickly at first: halfway out, a quarter is left.
        const float t = std::clamp(1.0f - distance / blur, 0.0f, 1.0f);
        return t * t;
    });
}

void Sketch::FillCircle(Vector2 centre, float radius, const Color& color, float alpha) {
    const Box bounds{centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius};
    Paint(bounds, color, alpha,
          [&](Vector2 point) { return EdgeCoverage((point - centre).Magnitude() - radius); });
}

void Sketch::Ring(Vector2 centre, float radius, float width, const Color& color, float alpha) {
    const float outer = radius + width * 0.5f;
    const Box bounds{centre.x - outer, centre.y - outer, 2.0f * outer, 2.0f * outer};
    Paint(bounds, color, alpha, [&](Vector2 point) {
        // Distance is taken from the ring's middle line, so `width` is split evenly to both sides
        // of `radius`.
        return EdgeCoverage(std::fabs((point - centre).Magnitude() - radius) - width * 0.5f);
    });
}

void Sketch::Stroke(Vector2 a, Vector2 b, float width, const Color& color, float alpha) {
    const float half = width * 0.5f;
    // Grown by half the width on all sides to make room for the caps.
    const Box bounds{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half,
                     std::fabs(a.x - b.x) + width, std::fabs(a.y - b.y) + width};
    Paint(bounds, color, alpha,
          [&](Vector2 point) { return EdgeCoverage(SegmentDistance(a, b, point) - half); });
}

void Sketch::Arc(Vector2 centre, float radius, float width, float fromDegrees, float toDegrees,
                 const Color& color, float alpha) {
    const float outer = radius + width * 0.5f;
    const Box bounds{centre.x - outer, centre.y - outer, 2.0f * outer, 2.0f * outer};
    constexpr float DegreesPerRadian = 57.2957795f;
    Paint(bounds, color, alpha, [&](Vector2 point) {
        const Vector2 offset = point - centre;
        // Clockwise from the top with y down.
        float degrees = std::atan2(offset.x, -offset.y) * DegreesPerRadian;
        // The angle comes out between -180 and 180, so one below the start is moved up a turn. For
        // an arc from 150 to 210, -170 becomes 190 and is painted, while 100 becomes 460 and is
        // not. The start must itself lie between -180 and 180.
        if (degrees < fromDegrees) {
            degrees += 360.0f;
        }
        if (degrees > toDegrees) {
            return 0.0f;
        }
        return EdgeCoverage(std::fabs(offset.Magnitude() - radius) - width * 0.5f);
    });
}

void Sketch::FillPolygon(std::span<const Vector2> corners, const Color& color, float alpha) {
    // Fewer corners enclose no area, and the reads of the first corner below need at least one.
    if (corners.size() < 3) {
        return;
    }
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    float area = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % corners.size()];
        min = {std::min(min.x, a.x), std::min(min.y, a.y)};
        max = {std::max(max.x, a.x), std::max(max.y, a.y)};
        // Sums to twice the signed area, of which just the sign is used: positive for corners
        // running clockwise on screen.
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area < 0.0f ? -1.0f : 1.0f;
    Paint({min.x, min.y, max.x - min.x, max.y - min.y}, color, alpha, [&](Vector2 point) {
        // For a convex polygon the largest distance to an edge line is a fair signed distance.
        float distance = -1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector2 a = corners[i];
            const Vector2 b = corners[(i + 1) % corners.size()];
            const Vector2 edge = b - a;
            const float length = edge.Magnitude();
            // Two equal corners in a row form an edge without direction, and dividing by its
            // length would fail.
            if (length <= 0.0f) {
                continue;
            }
            // The winding sign turns the normal outwards for either corner order, so distances are
            // negative inside.
            const Vector2 outward{edge.y * winding / length, -edge.x * winding / length};
            distance = std::max(distance, Vector2::Dot(point - a, outward));
        }
        return EdgeCoverage(distance);
    });
}

void Sketch::Inlay(const content::PixelCanvas& picture, const Box& box, float radius) {
    const engine::Texture pixels = picture.ToTexture();
    // The position is cut to whole pixels so that source pixels land one to one. The picture's own
    // size decides the area covered; nothing is scaled.
    const int left = static_cast<int>(box.x);
    const int top = static_cast<int>(box.y);
    const Box placed{static_cast<float>(left), static_cast<float>(top),
                     static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const Vector2 centre{static_cast<float>(left + x) + 0.5f,
                                 static_cast<float>(top + y) + 0.5f};
            const float coverage = EdgeCoverage(RoundedBoxDistance(placed, radius, centre));
            if (coverage <= 0.0f) {
                continue;
            }
            const std::uint8_t* rgba =
                &pixels.Pixels()[(static_cast<std::size_t>(y) * pixels.Width() + x) * 4];
            // The source's alpha byte is not read: the rounded outline alone decides how strongly
            // a pixel is blended.
            _canvas.Blend(left + x, top + y,
                          Color::FromRgb((rgba[0] << 16) | (rgba[1] << 8) | rgba[2]), coverage);
        }
    }
}

void Sketch::VerticalGradient(const Box& box, const Color& top, const Color& bottom) {
    for (int y = std::max(0, static_cast<int>(box.y));
         y < std::min(_canvas.Height(), static_cast<int>(box.Bottom())); ++y) {
        // Dividing by the height less one gives the last row exactly the bottom colour: 599 / 599
        // for a height of 600. The floor of 1 covers a single-row box. Measuring from the box's
        // top keeps the shades in place when rows are clipped.
        const float t = (static_cast<float>(y) - box.y) / std::max(1.0f, box.height - 1.0f);
        const Color row{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                        top.b + (bottom.b - top.b) * t};
        _canvas.FillRect(static_cast<int>(box.x), y, static_cast<int>(box.Right()), y + 1, row);
    }
}

void Sketch::Tick(Vector2 centre, float size, float width, const Color& color) {
    // Both strokes share the knee, where their round caps form the joint. At size 25 the offsets
    // from the centre are (-8, 0.5), (-2, 6.5) and (8.5, -5.5).
    const Vector2 start{centre.x - size * 0.32f, centre.y + size * 0.02f};
    const Vector2 knee{centre.x - size * 0.08f, centre.y + size * 0.26f};
    const Vector2 end{centre.x + size * 0.34f, centre.y - size * 0.22f};
    Stroke(start, knee, width, color);
    Stroke(knee, end, width, color);
}

float Sketch::LabelWidth(const std::string& text, float pixelSize, bool bold) const {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(FontFor(_fonts, pixelSize, bold), text.c_str(), &width, &height);
    return static_cast<float>(width);
}

float Sketch::Label(const std::string& text, Vector2 middle, float pixelSize, const Color& color,
                    TextAlign align, bool bold) {
    TTF_Font* font = FontFor(_fonts, pixelSize, bold);
    // Rendered in white because just the alpha is used later; the wanted colour is applied while
    // blending.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        throw std::runtime_error("cannot set the label \"" + text + "\": " + TTF_GetError());
    }
    // This format puts the bytes in memory as red, green, blue, alpha on any platform, so alpha is
    // at offset 3. The first surface is freed before the check, so a throw does not leak it.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot convert a label: ") + SDL_GetError());
    }
    const float width = static_cast<float>(surface->w);
    // The font's ascent and descent centre the line on `middle`, whatever its letters.
    const float lineHeight = static_cast<float>(TTF_FontHeight(font));
    // Whole-pixel placement keeps the glyph edges as rendered. A label 81 wide centred on 100
    // starts at 59.5, rounded to 60.
    const int left = static_cast<int>(
        std::lround(align == TextAlign::Centre ? middle.x - width * 0.5f : middle.x));
    const int top = static_cast<int>(std::lround(middle.y - lineHeight * 0.5f));
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            // Rows are stepped by pitch, since a surface may pad them beyond four bytes per pixel.
            const std::uint8_t coverage = pixels[y * surface->pitch + x * 4 + 3];
            if (coverage > 0) {
                _canvas.Blend(left + x, top + y, color, static_cast<float>(coverage) / 255.0f);
            }
        }
    }
    SDL_FreeSurface(surface);
    return width;
}

}  // namespace instructions
