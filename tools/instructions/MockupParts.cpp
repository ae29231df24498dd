/*
 * Draws the recurring props of the instruction pictures by stacking flat shapes through a Sketch,
 * back to front, so the order of calls inside a function decides what covers what. Nothing is kept
 * between calls: the canvas behind the sketch is the shared state. Background fills that whole
 * canvas, so it has to come before any other prop. The phone functions hand back the inset screen
 * box for a caller to lay content in. One cube helper serves both the drifting background blocks
 * and the grass block, which is in turn the emblem of the app and file icons.
 */
#include "tools/instructions/MockupParts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/content/PackIconArtist.h"
#include "tools/content/Palette.h"
#include "tools/content/PixelCanvas.h"
#include "tools/content/SceneArtist.h"
#include "tools/content/SeededRandom.h"

namespace instructions {
namespace {

using content::Mix;
using content::Scaled;
using engine::Color;
using engine::Vector2;

// Used for the first full fill and again for the corner repaint in Background, so the area outside
// the rounded card is one flat colour.
constexpr Color CardColour = Color::White();
constexpr Color PhoneBody = Color::FromRgb(0x1D2130);
constexpr Color GrassTop = Color::FromRgb(0x6CC04A);
constexpr Color GrassEdge = Color::FromRgb(0x57A23A);
constexpr Color Dirt = Color::FromRgb(0x9A6B43);
constexpr Color DirtShade = Color::FromRgb(0x7A5233);
// Background uses this both as a distance and, cut to an integer, as the side of the corner
// squares; a whole number keeps the two in step.
constexpr float CardRadius = 24.0f;

// An isometric cube `size` wide whose top corner is at `top`, with one colour per face.
void Cube(Sketch& sketch, Vector2 top, float size, const Color& lid, const Color& left,
          const Color& right, float alpha = 1.0f) {
    // The lid is twice as wide as it is tall. For size 40, h is 20 and q is 10: the lid spans 40
    // by 20, the sides drop a further 21, and the whole cube is 41 high.
    const float h = size * 0.5f;
    const float q = size * 0.25f;
    // Corners run round the outline (top, right, bottom, left), because FillPolygon joins
    // neighbours in the list.
    const std::array<Vector2, 4> lidCorners = {
        {top, {top.x + h, top.y + q}, {top.x, top.y + h}, {top.x - h, top.y + q}}};
    const std::array<Vector2, 4> leftCorners = {{{top.x - h, top.y + q},
                                                 {top.x, top.y + h},
                                                 {top.x, top.y + h + h * 1.05f},
                                                 {top.x - h, top.y + q + h * 1.05f}}};
    const std::array<Vector2, 4> rightCorners = {{{top.x, top.y + h},
                                                  {top.x + h, top.y + q},
                                                  {top.x + h, top.y + q + h * 1.05f},
                                                  {top.x, top.y + h + h * 1.05f}}};
    // The three faces meet along shared edges without overlapping, so a see-through cube does not
    // show one face through another.
    sketch.FillPolygon(leftCorners, left, alpha);
    sketch.FillPolygon(rightCorners, right, alpha);
    sketch.FillPolygon(lidCorners, lid, alpha);
}

}  // namespace

void MockupParts::Background(Sketch& sketch, const SceneStyle& style) {
    content::PixelCanvas& canvas = sketch.Canvas();
    // Covers the real canvas, while the card below uses the fixed Width and Height; a larger
    // canvas keeps this colour around the card.
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), CardColour);
    const Box card{0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)};
    // The gradient first, then the card's corners painted back.
    sketch.VerticalGradient(card, style.tintTop, style.tintBottom);
    // Odd corners are on the right, and corners 2 and 3 at the bottom. Corner 2 has its arc centre
    // at (24, 576) and its square starting at (0, 576).
    for (int corner = 0; corner < 4; ++corner) {
        const float cx = corner % 2 == 0 ? CardRadius : Width - CardRadius;
        const float cy = corner < 2 ? CardRadius : Height - CardRadius;
        const int x0 = corner % 2 == 0 ? 0 : Width - static_cast<int>(CardRadius);
        const int y0 = corner < 2 ? 0 : Height - static_cast<int>(CardRadius);
        for (int y = y0; y < y0 + static_cast<int>(CardRadius); ++y) {
            for (int x = x0; x < x0 + static_cast<int>(CardRadius); ++x) {
                const float distance = std::hypot(static_cast<float>(x) + 0.5f - cx,
                                                  static_cast<float>(y) + 0.5f - cy);
                // Zero up to half a pixel inside the arc, one from half a pixel outside it. Pixel
                // (0, 0) lies 33.2 from the arc centre and is fully repainted; pixel (6, 7) lies
                // about 24.05 away and gets 0.55.
                const float outside = std::clamp(distance - CardRadius + 0.5f, 0.0f, 1.0f);
                canvas.Blend(x, y, CardColour, outside);
            }
        }
    }
    // Draws are taken in a fixed order for each spot: size, then x, then y, since braces evaluate
    // left to right. An extra draw in between would change the blocks that follow.
    content::SeededRandom random(style.seed);
    const Color faint = Mix(style.tintBottom, style.accent, 0.35f);
    // Blocks drift near the edges, away from where the phones stand.
    const std::array<Vector2, 6> spots = {{{60.0f, 90.0f},
                                           {900.0f, 70.0f},
                                           {70.0f, 470.0f},
                                           {890.0f, 500.0f},
                                           {820.0f, 300.0f},
                                           {140.0f, 290.0f}}};
    for (const Vector2& spot : spots) {
        const float size = random.Range(34.0f, 60.0f);
        const Vector2 top{spot.x + random.Range(-16.0f, 16.0f),
                          spot.y + random.Range(-16.0f, 16.0f)};
        // The lid is lightest and the right face darkest, which gives flat polygons their depth.
        // The low alpha lets the gradient show through.
        Cube(sketch, top, size, Scaled(faint, 1.08f), Scaled(faint, 0.92f), Scaled(faint, 0.8f),
             0.45f);
    }
}

Box MockupParts::UprightPhone(Sketch& sketch, const Box& body) {
    // The shadow is the body's box moved right and down, and must be drawn first so that the body
    // hides all but its offset rim.
    sketch.Shadow({body.x + 6.0f, body.y + 16.0f, body.width, body.height}, 40.0f, 28.0f, 0.28f);
    sketch.FillRoundedBox(body, 40.0f, PhoneBody);
    // The returned box is a plain rectangle although the screen is drawn with rounded corners, so
    // content that reaches a corner needs rounding of its own. A 300 by 600 body gives a 278 by
    // 578 screen.
    const Box screen = body.Inset(11.0f);
    sketch.FillRoundedBox(screen, 30.0f, Color::FromRgb(0xF4F5F9));
    return screen;
}

Box MockupParts::SidewaysPhone(Sketch& sketch, const Box& body) {
    sketch.Shadow({body.x + 6.0f, body.y + 16.0f, body.width, body.height}, 40.0f, 28.0f, 0.28f);
    sketch.FillRoundedBox(body, 40.0f, PhoneBody);
    // An inset of 12 turns the body's corner radius of 40 into 28, which keeps the bezel equally
    // wide round the bends.
    const Box screen = body.Inset(12.0f);
    sketch.FillRoundedBox(screen, 28.0f, Color::FromRgb(0x2B2D31));
    return screen;
}

void MockupParts::GrassBlock(Sketch& sketch, Vector2 centre, float size) {
    const float half = size * 0.5f;
    // The cube is 2.05 halves high, so starting 1.02 halves above the centre puts its middle
    // almost exactly there. For size 100 it reaches 51 up and 51.5 down.
    const Vector2 top{centre.x, centre.y - half * 1.02f};
    Cube(sketch, top, size, GrassTop, Dirt, DirtShade);
    // The grass hangs over the upper edge of both sides.
    const float q = size * 0.25f;
    // The bands start on the lid's lower edges, so the half and quarter offsets must match those
    // in Cube. At size 100 the grass covers 12 of the 52.5 pixels of side height.
    const float fringe = size * 0.12f;
    const std::array<Vector2, 4> left = {{{top.x - half, top.y + q},
                                          {top.x, top.y + half},
                                          {top.x, top.y + half + fringe},
                                          {top.x - half, top.y + q + fringe}}};
    const std::array<Vector2, 4> right = {{{top.x, top.y + half},
                                           {top.x + half, top.y + q},
                                           {top.x + half, top.y + q + fringe},
                                           {top.x, top.y + half + fringe}}};
    sketch.FillPolygon(left, GrassEdge);
    sketch.FillPolygon(right, Scaled(GrassEdge, 0.85f));
}

void MockupParts::GameIcon(Sketch& sketch, const Box& box) {
    sketch.FillRoundedBox(box, box.width * 0.24f, Color::FromRgb(0x7CC3F2));
    sketch.FillRoundedBox({box.x, box.y + box.height * 0.62f, box.width, box.height * 0.38f},
                          box.width * 0.24f, Color::FromRgb(0x5FB0E8), 0.6f);
    // The block is sized from the width alone but shifted by the height, so the icon is meant for
    // a roughly square box.
    GrassBlock(sketch, {box.Centre().x, box.Centre().y + box.height * 0.04f}, box.width * 0.62f);
}

void MockupParts::FileIcon(Sketch& sketch, const Box& box, const Color& accent) {
    // The same length is cut from the top and right edges, giving a 45 degree fold: 18 pixels each
    // way on a page 60 wide.
    const float fold = box.width * 0.3f;
    const std::array<Vector2, 5> page = {{{box.x, box.y},
                                          {box.Right() - fold, box.y},
                                          {box.Right(), box.y + fold},
                                          {box.Right(), box.Bottom()},
                                          {box.x, box.Bottom()}}};
    sketch.Shadow(box, 6.0f, 8.0f, 0.18f);
    sketch.FillPolygon(page, Color::White());
    // This flap lies inside the page, with the cut edge as its longest side, so it reads as paper
    // turned over.
    const std::array<Vector2, 3> corner = {{{box.Right() - fold, box.y},
                                            {box.Right(), box.y + fold},
                                            {box.Right() - fold, box.y + fold}}};
    sketch.FillPolygon(corner, Color::FromRgb(0xD9DDE6));
    sketch.FillRoundedBox({box.x, box.Bottom() - box.height * 0.3f, box.width, box.height * 0.3f},
                          2.0f, accent);
    // The emblem has to stay above the accent band. On a 60 by 80 page it ends near 50 and the
    // band begins at 56.
    GrassBlock(sketch, {box.Centre().x, box.y + box.height * 0.43f}, box.width * 0.5f);
}

void MockupParts::FolderIcon(Sketch& sketch, const Box& box) {
    const Color back = Color::FromRgb(0xF2B53A);
    const Color front = Color::FromRgb(0xFFCB52);
    // The tab reaches down to 40% while the panel starts at 16%, so the panel hides the tab's
    // lower rounded corners.
    sketch.FillRoundedBox({box.x, box.y, box.width * 0.45f, box.height * 0.4f}, 4.0f, back);
    sketch.FillRoundedBox({box.x, box.y + box.height * 0.16f, box.width, box.height * 0.84f}, 5.0f,
                          back);
    // Starting lower than the back panel leaves a darker strip visible above the front.
    sketch.FillRoundedBox({box.x, box.y + box.height * 0.3f, box.width, box.height * 0.7f}, 5.0f,
                          front);
}

void MockupParts::Ripple(Sketch& sketch, Vector2 at, const Color& accent, float radius) {
    // Light enough that what is pressed still shows through.
    sketch.FillCircle(at, radius * 1.6f, accent, 0.16f);
    sketch.FillCircle(at, radius, Color::White(), 0.3f);
    // A wider white ring under the accent ring outlines it on both sides. At radius 30 white
    // covers 26.5 to 33.5 and the accent 28.25 to 31.75. The centre dot is built the same way.
    sketch.Ring(at, radius, 7.0f, Color::White(), 0.9f);
    sketch.Ring(at, radius, 3.5f, accent);
    sketch.FillCircle(at, radius * 0.3f, Color::White());
    sketch.FillCircle(at, radius * 0.22f, accent);
}

void MockupParts::CheckBadge(Sketch& sketch, Vector2 centre, float radius) {
    // The white rim is 4 pixels whatever the radius, so the badge takes up more room than `radius`
    // says.
    sketch.FillCircle(centre, radius + 4.0f, Color::White());
    sketch.FillCircle(centre, radius, Color::FromRgb(0x22A559));
    sketch.Tick(centre, radius * 1.25f, radius * 0.3f, Color::White());
}

void MockupParts::TextLine(Sketch& sketch, float x, float middleY, float width, float height,
                           const Color& color, float alpha) {
    // A radius of half the height makes semicircular ends, which count as part of `width`.
    sketch.FillRoundedBox({x, middleY - height * 0.5f, width, height}, height * 0.5f, color, alpha);
}

void MockupParts::Callout(Sketch& sketch, Vector2 centre, float radius, Vector2 spot,
                          const Color& accent) {
    const Vector2 towards = spot - centre;
    const float length = towards.Magnitude();
    // A spot on the centre has no direction; the zero vector avoids dividing by zero, and the loop
    // below then draws no dots.
    const Vector2 unit = length > 0.0f ? towards / length : Vector2{};
    // Dots from the circle's rim to the spot.
    for (float travelled = radius + 18.0f; travelled < length - 14.0f; travelled += 22.0f) {
        sketch.FillCircle(centre + unit * travelled, 5.0f, accent, 0.8f);
    }
    // Drawn after the dots and followed by an opaque disc, so whatever is to appear magnified must
    // be drawn after this call.
    sketch.Shadow({centre.x - radius, centre.y - radius + 10.0f, 2.0f * radius, 2.0f * radius},
                  radius, 26.0f, 0.22f);
    sketch.FillCircle(centre, radius, Color::White());
    // Moving the ring in by half its width puts its outer edge exactly on `radius`.
    sketch.Ring(centre, radius - 3.0f, 6.0f, accent, 0.9f);
}

void MockupParts::Landscape(Sketch& sketch, const Box& box, float radius, std::uint64_t seed) {
    // Fractions of a pixel are dropped from the size. The picture is painted with square corners
    // and rounded when it is inlaid.
    content::PixelCanvas picture(static_cast<int>(box.width), static_cast<int>(box.height));
    content::SceneArtist::Paint(picture, content::Palette::ForSeed(seed), seed);
    sketch.Inlay(picture, box, radius);
}

void MockupParts::PackIcon(Sketch& sketch, const Box& box, float radius, std::uint64_t seed) {
    content::PixelCanvas picture(static_cast<int>(box.width), static_cast<int>(box.height));
    // The one seed picks the palette and also drives the painting, as in Landscape.
    content::PackIconArtist::Paint(picture, content::Palette::ForSeed(seed), seed);
    sketch.Inlay(picture, box, radius);
}

void MockupParts::Figure(Sketch& sketch, const Box& box, const Color& shirt, const Color& trousers,
                         const Color& skin) {
    // Proportions of the game's player model, eight units tall by four wide.
    const float unit = std::min(box.width / 4.0f, box.height / 8.0f);
    const float left = box.Centre().x - 2.0f * unit;
    const float top = box.Bottom() - 8.0f * unit;
    const Color hair = Color::FromRgb(0x3B2A1E);
    sketch.FillRoundedBox({left + unit, top, 2.0f * unit, 2.0f * unit}, unit * 0.12f, skin);
    sketch.FillRoundedBox({left + unit, top, 2.0f * unit, unit * 0.55f}, unit * 0.12f, hair);
    const float eyeY = top + unit * 1.05f;
    // Both eyes mirror the head's middle at 2 units. The pupils, drawn afterwards, sit against the
    // inner edge of each white.
    sketch.FillRoundedBox({left + unit * 1.3f, eyeY, unit * 0.35f, unit * 0.28f}, 1.0f,
                          Color::White());
    sketch.FillRoundedBox({left + unit * 2.35f, eyeY, unit * 0.35f, unit * 0.28f}, 1.0f,
                          Color::White());
    sketch.FillRoundedBox({left + unit * 1.47f, eyeY, unit * 0.18f, unit * 0.28f}, 1.0f,
                          Color::FromRgb(0x3B4BA8));
    sketch.FillRoundedBox({left + unit * 2.35f, eyeY, unit * 0.18f, unit * 0.28f}, 1.0f,
                          Color::FromRgb(0x3B4BA8));
    sketch.FillRoundedBox({left + unit, top + 2.0f * unit, 2.0f * unit, 3.0f * unit}, unit * 0.1f,
                          shirt);
    sketch.FillRoundedBox({left, top + 2.0f * unit, unit, 3.0f * unit}, unit * 0.1f,
                          Scaled(shirt, 0.85f));
    sketch.FillRoundedBox({left + 3.0f * unit, top + 2.0f * unit, unit, 3.0f * unit}, unit * 0.1f,
                          Scaled(shirt, 0.85f));
    // The hands cover the lowest 0.8 units of the full-length sleeves, so they must follow them.
    sketch.FillRoundedBox({left, top + 4.2f * unit, unit, 0.8f * unit}, unit * 0.1f, skin);
    sketch.FillRoundedBox({left + 3.0f * unit, top + 4.2f * unit, unit, 0.8f * unit}, unit * 0.1f,
                          skin);
    sketch.FillRoundedBox({left + unit, top + 5.0f * unit, unit, 3.0f * unit}, unit * 0.1f,
                          trousers);
    // The legs touch, and the darker shade is what separates them.
    sketch.FillRoundedBox({left + 2.0f * unit, top + 5.0f * unit, unit, 3.0f * unit}, unit * 0.1f,
                          Scaled(trousers, 0.88f));
}

void MockupParts::GameButton(Sketch& sketch, const Box& box, const Color& face) {
    // The face is 6 pixels shorter than this darker box, which leaves the lower lip visible. The
    // box must be at least 6 high and 8 wide, or the inner boxes get negative sizes.
    sketch.FillRoundedBox(box, 6.0f, Scaled(face, 0.62f));
    sketch.FillRoundedBox({box.x, box.y, box.width, box.height - 6.0f}, 6.0f, face);
    sketch.FillRoundedBox({box.x + 4.0f, box.y + 4.0f, box.width - 8.0f, 3.0f}, 1.5f,
                          Scaled(face, 1.25f), 0.7f);
}

}  // namespace instructions
