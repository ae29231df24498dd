/*
 * Paints each picture back to front: later fills cover earlier ones, so the order of the calls is
 * part of the drawing. The ad picture and the icon start from a gradient between the creative's
 * two colours, then hand over to PaintMotif, which picks a scene painter by Motif. The scene
 * painters take a centre and a scale, with offsets written for a 720-pixel square, so the same
 * numbers serve both formats. The ad-choices badge uses no creative and is laid out in fractions
 * of its side.
 */
#include "tools/ads/CreativeArtist.h"

#include <array>
#include <cmath>

namespace adcreatives {
namespace {
using engine::Color;
using engine::Vector2;

const Color White = Color::White();
const Color Ink = Color::FromRgb(0x1F2430);
const Color Badge = Color::FromRgb(0xFFD54F);

// A factor below 1 darkens. Alpha is kept, so a shaded face is as opaque as the colour it came
// from.
Color Shade(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// One isometric block whose top corner is at (x, y), `size` across a face.
void Block(AdPicture& picture, float x, float y, float size, const Color& top, const Color& side) {
    // 0.866 is about cos 30°, which makes the slanted edges as long as the upright ones: for size
    // 70, w is about 60.6, and an edge of 60.6 across and 35 down is 70 long.
    const float w = size * 0.866f;
    // y grows downwards. The polygons here list their corners in order round the outline, all in
    // the same direction; keep that when adding one.
    const std::array<Vector2, 4> topFace{
        {{x, y}, {x + w, y + size / 2}, {x, y + size}, {x - w, y + size / 2}}};
    const std::array<Vector2, 4> left{
        {{x - w, y + size / 2}, {x, y + size}, {x, y + 2 * size}, {x - w, y + 1.5f * size}}};
    const std::array<Vector2, 4> right{
        {{x, y + size}, {x + w, y + size / 2}, {x + w, y + 1.5f * size}, {x, y + 2 * size}}};
    // The top keeps its full colour, the left side gets 85% and the right side 65%, which reads as
    // light from the upper left.
    picture.FillConvex(left, Shade(side, 0.85f));
    picture.FillConvex(right, Shade(side, 0.65f));
    picture.FillConvex(topFace, top);
}

void PaintBlocks(AdPicture& picture, float cx, float cy, float scale) {
    const float size = 70.0f * scale;
    const float w = size * 0.866f;
    const Color grass = Color::FromRgb(0x7CD67C);
    const Color dirt = Color::FromRgb(0x8D6E63);
    const Color stone = Color::FromRgb(0xB0BEC5);
    const Color roof = Color::FromRgb(0xE53935);
    // A 3x3 grass floor, back rows first, then a stone tower with a red roof block.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x = cx + (column - row) * w;
            // Each step in row or column moves half a block down, so the middle cell (1, 1) has
            // its top corner exactly at (cx, cy). At size 70 the cells run from cy - 70 at the
            // back to cy + 70 at the front.
            const float y = cy + (column + row) * size / 2 - size;
            Block(picture, x, y, size, grass, dirt);
        }
    }
    // The tower stands on the middle cell: level 1 starts at cy - size and its lowest corner
    // reaches cy + size, where that cell's top face ends. Going upwards matters, as each block
    // hides the top face of the one below.
    for (int level = 1; level <= 3; ++level) {
        Block(picture, cx, cy - size * level, size, level == 3 ? roof : stone,
              level == 3 ? roof : stone);
    }
}

void PaintSkyIsland(AdPicture& picture, float cx, float cy, float scale) {
    picture.FillCircle(cx + 150 * scale, cy - 170 * scale, 60 * scale, Color::FromRgb(0xFFF176));
    // Each triple is an offset from the centre and a radius; the three circles overlap into one
    // cloud.
    for (const auto& [dx, dy, r] :
         {std::array<float, 3>{-190, -130, 34}, {-150, -140, 44}, {-110, -128, 32}}) {
        picture.FillCircle(cx + dx * scale, cy + dy * scale, r * scale,
                           Color::FromRgb(0xFFFFFF, 0.9f));
    }
    const std::array<Vector2, 4> rock{{{cx - 190 * scale, cy + 20 * scale},
                                       {cx + 190 * scale, cy + 20 * scale},
                                       {cx + 60 * scale, cy + 190 * scale},
                                       {cx - 40 * scale, cy + 210 * scale}}};
    picture.FillConvex(rock, Color::FromRgb(0x8D6E63));
    // The grass is wider than the rock (200 against 190) and drawn after it, so it hides the
    // rock's flat upper edge. The trunk then stands on the grass, and the crown comes last to
    // cover the trunk's top.
    picture.FillEllipse(cx, cy + 20 * scale, 200 * scale, 44 * scale, Color::FromRgb(0x66BB6A));
    picture.FillRect(cx - 12 * scale, cy - 110 * scale, cx + 12 * scale, cy + 10 * scale,
                     Color::FromRgb(0x6D4C41));
    picture.FillCircle(cx, cy - 130 * scale, 62 * scale, Color::FromRgb(0x2E7D32));
    picture.FillCircle(cx - 40 * scale, cy - 100 * scale, 44 * scale, Color::FromRgb(0x388E3C));
    picture.FillCircle(cx + 42 * scale, cy - 96 * scale, 40 * scale, Color::FromRgb(0x43A047));
}

void PaintPet(AdPicture& picture, float cx, float cy, float scale) {
    const Color fur = Color::FromRgb(0xFFF3E0);
    const std::array<Vector2, 3> leftEar{{{cx - 170 * scale, cy - 200 * scale},
                                          {cx - 40 * scale, cy - 130 * scale},
                                          {cx - 150 * scale, cy - 40 * scale}}};
    const std::array<Vector2, 3> rightEar{{{cx + 170 * scale, cy - 200 * scale},
                                           {cx + 150 * scale, cy - 40 * scale},
                                           {cx + 40 * scale, cy - 130 * scale}}};
    // The ears go before the head, whose circle of radius 190 covers their two inner corners. Only
    // the outer tips, about 262 from the centre, stick out.
    picture.FillConvex(leftEar, Color::FromRgb(0xFFCC80));
    picture.FillConvex(rightEar, Color::FromRgb(0xFFCC80));
    picture.FillCircle(cx, cy, 190 * scale, fur);
    // One pass per half of the face, mirrored by the sign. The highlight must follow the eye it
    // lies on; at 62 against 70 it sits slightly towards the nose and stays within the eye's
    // radius of 30.
    for (float side : {-1.0f, 1.0f}) {
        picture.FillCircle(cx + side * 70 * scale, cy - 20 * scale, 30 * scale, Ink);
        picture.FillCircle(cx + side * 62 * scale, cy - 30 * scale, 10 * scale, White);
        picture.FillCircle(cx + side * 120 * scale, cy + 50 * scale, 28 * scale,
                           Color::FromRgb(0xF48FB1, 0.8f));
    }
    picture.FillEllipse(cx, cy + 40 * scale, 22 * scale, 14 * scale, Color::FromRgb(0x5D4037));
}

// There is no default case: a new Motif needs its own case here, or its pictures show only the
// background.
void PaintMotif(AdPicture& picture, Motif motif, float cx, float cy, float scale) {
    switch (motif) {
        case Motif::Blocks:
            PaintBlocks(picture, cx, cy, scale);
            return;
        case Motif::SkyIsland:
            PaintSkyIsland(picture, cx, cy, scale);
            return;
        case Motif::Pet:
            PaintPet(picture, cx, cy, scale);
            return;
    }
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// ids become file names in the build tool.
const std::vector<CreativeArt>& Creatives() {
    static const std::vector<CreativeArt> creatives = {
        {"block-builder", Motif::Blocks, Color::FromRgb(0xFFAB91), Color::FromRgb(0xD84315)},
        {"sky-islands", Motif::SkyIsland, Color::FromRgb(0xB2EBF2), Color::FromRgb(0x00897B)},
        {"pocket-pets", Motif::Pet, Color::FromRgb(0xD1C4E9), Color::FromRgb(0x5E35B1)},
    };
    return creatives;
}

AdPicture PaintAdPicture(const CreativeArt& art, int size) {
    AdPicture picture(size, size);
    picture.VerticalGradient(art.light, art.dark);
    const float s = static_cast<float>(size) / 720.0f;
    // The pale disc and the shadow must come before the motif to lie behind it.
    picture.FillCircle(360 * s, 330 * s, 300 * s, Color::FromRgb(0xFFFFFF, 0.18f));
    picture.FillEllipse(360 * s, 600 * s, 250 * s, 40 * s, Color::FromRgb(0x000000, 0.18f));
    PaintMotif(picture, art.motif, 360 * s, 380 * s, s);
    // The mark every test creative carries, in its top-left corner.
    const float scale = 7.0f * s;
    const float width = AdPicture::TextWidth(scale, "TEST AD");
    // The badge leaves 20 units beside the text and 18 above and below, counting the text as 7 *
    // scale high. At size 720 that is 49 + 36 = 85 pixels. Change the text position and these
    // margins together.
    picture.FillRect(28 * s, 28 * s, 28 * s + width + 40 * s, 28 * s + 7 * scale + 36 * s, Badge);
    picture.Text(48 * s, 46 * s, scale, "TEST AD", Ink);
    return picture;
}

AdPicture PaintIcon(const CreativeArt& art, int size) {
    AdPicture picture(size, size);
    picture.VerticalGradient(art.light, art.dark);
    const float s = static_cast<float>(size) / 720.0f;
    // The motif is a quarter larger than in the ad picture, as an icon carries no label and is
    // shown small.
    PaintMotif(picture, art.motif, 360 * s, 390 * s, s * 1.25f);
    // Rounding comes last so that it cuts the gradient and the motif alike.
    picture.RoundCorners(static_cast<float>(size) * 0.22f);
    return picture;
}

AdPicture PaintAdChoices(int size) {
    AdPicture picture(size, size);
    const float s = static_cast<float>(size);
    picture.FillCircle(s / 2, s / 2, s * 0.46f, White);
    // The smaller disc leaves a white ring 0.08 of the side wide, just under 4 pixels at size 48.
    // The dot and bar below form the letter i.
    picture.FillCircle(s / 2, s / 2, s * 0.38f, Color::FromRgb(0x00AECD));
    picture.FillCircle(s / 2, s * 0.3f, s * 0.07f, White);
    picture.FillRect(s * 0.44f, s * 0.42f, s * 0.56f, s * 0.74f, White);
    return picture;
}

}  // namespace adcreatives
