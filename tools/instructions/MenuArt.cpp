/*
 * Paints the menu's artwork: one scenic banner and a set of small white glyphs on black. Banner
 * leaves the whole canvas to the scene painter with a seed from a fixed name. Icon clears the
 * canvas and then hands over to one helper, which cuts openings by painting black on white, so the
 * helpers depend on that clearing.
 */
#include "tools/instructions/MenuArt.h"

#include <array>
#include <cmath>
#include <optional>

#include "tools/content/Palette.h"
#include "tools/content/PixelCanvas.h"
#include "tools/content/SceneArtist.h"
#include "tools/content/SeededRandom.h"
#include "tools/instructions/MockupParts.h"

namespace instructions {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color Ink = Color::White();
// Has to equal the colour Icon clears with; otherwise the openings in the glyphs would show up as
// patches.
constexpr Color Hole = Color::Black();
constexpr float Line = 8.0f;

void Grid(Sketch& sketch) {
    constexpr float Cell = 30.0f;
    constexpr float Gap = 10.0f;
    // Centres a block of 2 * 30 + 10 = 70; an icon size of 96, for example, would start it at 13.
    const float start = (MenuArt::IconSize - 2.0f * Cell - Gap) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        const Box cell{start + static_cast<float>(i % 2) * (Cell + Gap),
                       start + static_cast<float>(i / 2) * (Cell + Gap), Cell, Cell};
        sketch.FillRoundedBox(cell, 8.0f, Ink);
        // The bottom right cell is hollowed out to a frame as thick as the other strokes, with an
        // opening of 30 - 2 * 8 = 14.
        if (i == 3) {
            sketch.FillRoundedBox(cell.Inset(Line), 3.0f, Hole);
        }
    }
}

void Question(Sketch& sketch) {
    const Vector2 centre{48.0f, 48.0f};
    sketch.Ring(centre, 36.0f, Line, Ink);
    sketch.Label("?", {48.0f, 49.0f}, 50.0f, Ink, TextAlign::Centre, true);
}

void Shield(Sketch& sketch) {
    const std::array<Vector2, 6> outline = {{{48.0f, 10.0f},
                                             {80.0f, 22.0f},
                                             {78.0f, 52.0f},
                                             {48.0f, 88.0f},
                                             {18.0f, 52.0f},
                                             {16.0f, 22.0f}}};
    sketch.FillPolygon(outline, Ink);
    const std::array<Vector2, 6> inner = {{{48.0f, 21.0f},
                                           {71.0f, 29.0f},
                                           {70.0f, 50.0f},
                                           {48.0f, 76.0f},
                                           {26.0f, 50.0f},
                                           {25.0f, 29.0f}}};
    // The smaller shape leaves a white rim about 11 thick at the top and 12 at the bottom. The
    // tick must come last, or this fill would hide it.
    sketch.FillPolygon(inner, Hole);
    sketch.Tick({48.0f, 48.0f}, 34.0f, 7.0f, Ink);
}

void Gear(Sketch& sketch) {
    const Vector2 centre{48.0f, 48.0f};
    constexpr int Teeth = 8;
    constexpr float Pi = 3.14159265f;
    for (int i = 0; i < Teeth; ++i) {
        // Steps of 45 degrees, so tooth 2 points along the y axis. The multiplication by 2.0f
        // keeps the division in floating point.
        const float angle = static_cast<float>(i) * 2.0f * Pi / Teeth;
        const Vector2 along{std::cos(angle), std::sin(angle)};
        const Vector2 across{-along.y, along.x};
        // A tooth narrows from 16 at its foot to 12 at its tip. The corners of the foot are about
        // 27.2 from the centre, under the disc of radius 31 painted next, so no seam shows.
        const std::array<Vector2, 4> tooth = {
            {centre + along * 26.0f + across * 8.0f, centre + along * 42.0f + across * 6.0f,
             centre + along * 42.0f - across * 6.0f, centre + along * 26.0f - across * 8.0f}};
        sketch.FillPolygon(tooth, Ink);
    }
    sketch.FillCircle(centre, 31.0f, Ink);
    sketch.FillCircle(centre, 13.0f, Hole);
}

void BackArrow(Sketch& sketch) {
    // All three strokes meet at (22, 48); the arms of the head go 22 across and 22 up or down, so
    // they stand at 45 degrees.
    sketch.Stroke({76.0f, 48.0f}, {22.0f, 48.0f}, Line, Ink);
    sketch.Stroke({22.0f, 48.0f}, {44.0f, 26.0f}, Line, Ink);
    sketch.Stroke({22.0f, 48.0f}, {44.0f, 70.0f}, Line, Ink);
}

void Chevron(Sketch& sketch) {
    sketch.Stroke({26.0f, 38.0f}, {48.0f, 60.0f}, Line, Ink);
    sketch.Stroke({48.0f, 60.0f}, {70.0f, 38.0f}, Line, Ink);
}

}  // namespace

void MenuArt::Banner(Sketch& sketch) {
    const std::uint64_t seed = content::SeededRandom::HashOf("menu/banner");
    const std::optional<content::Palette> palette = content::Palette::ForMood("meadow", seed);
    // A mood lookup may come back empty; the banner is then painted with a palette derived from
    // the seed alone.
    content::SceneArtist::Paint(sketch.Canvas(),
                                palette ? *palette : content::Palette::ForSeed(seed), seed);
}

void MenuArt::Icon(Sketch& sketch, MenuIcon icon) {
    content::PixelCanvas& canvas = sketch.Canvas();
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), Hole);
    // Without a default, a value outside these cases leaves the canvas plain black.
    switch (icon) {
        case MenuIcon::Addons:
            Grid(sketch);
            return;
        case MenuIcon::Instructions:
            Question(sketch);
            return;
        case MenuIcon::Privacy:
            Shield(sketch);
            return;
        case MenuIcon::Settings:
            Gear(sketch);
            return;
        case MenuIcon::Back:
            BackArrow(sketch);
            return;
        case MenuIcon::Chevron:
            Chevron(sketch);
            return;
    }
}

}  // namespace instructions
