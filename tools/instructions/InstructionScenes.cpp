/*
 * Paints the step pictures as stacks of flat shapes on a Sketch, back to front, so a shape painted
 * later covers what lies beneath it. A painter lays down the backdrop, gets the usable screen
 * rectangle back from the phone mock-up and places its contents relative to that rectangle. Steps
 * that ask for a tap finish with a ripple at the press point, and the upright scenes also enlarge
 * the subject in a callout beside the phone. Nothing is kept between calls: variation comes from
 * generators and artwork seeded with `style.seed`, so adding or reordering random draws changes
 * the picture.
 */
#include "tools/instructions/InstructionScenes.h"

#include <array>
#include <string>

#include "tools/content/Palette.h"
#include "tools/content/SeededRandom.h"
#include "tools/instructions/MockupParts.h"

namespace instructions {
namespace {

using content::Mix;
using content::Scaled;
using engine::Color;
using engine::Vector2;

constexpr Color Ink = Color::FromRgb(0x1F2430);
constexpr Color Muted = Color::FromRgb(0x9AA1AE);
constexpr Color AppBlue = Color::FromRgb(0x3D5AFE);
constexpr Color GameGrey = Color::FromRgb(0x313233);
constexpr Color GamePanel = Color::FromRgb(0x48494A);
constexpr Color GameGreen = Color::FromRgb(0x3C8527);

// Where the upright phone stands and where its callout floats.
constexpr Box UprightBody{150.0f, 36.0f, 290.0f, 528.0f};
// With the radius below, the callout spans x 510 to 890 and y 110 to 490. That keeps it clear of
// the upright phone, whose right edge is at 150 + 290 = 440, and inside the 960 x 600 picture.
constexpr Vector2 CalloutCentre{700.0f, 300.0f};
constexpr float CalloutRadius = 190.0f;
// Centred in the picture: 960 - 110 - 740 and 600 - 110 - 380 both leave 110, the same margin as
// on the left and top.
constexpr Box SidewaysBody{110.0f, 110.0f, 740.0f, 380.0f};

// The largest size up to `pixelSize` at which the text fits `width`.
float FittingSize(const Sketch& sketch, const std::string& text, float pixelSize, float width,
                  bool bold) {
    // Shrinks in steps of one pixel and measures again each time, with the same weight the label
    // will be drawn in. The floor wins over the fit: once the size is 10 or less the loop stops,
    // so a very long name can still come back wider than `width`. A starting size of 10 or less is
    // returned unchanged.
    while (pixelSize > 10.0f && sketch.LabelWidth(text, pixelSize, bold) > width) {
        pixelSize -= 1.0f;
    }
    return pixelSize;
}

// The header of a game screen: a lighter bar across the top with a title and a back arrow.
void GameTopBar(Sketch& sketch, const Box& screen) {
    // The rounded bar follows the screen's top corners, which the callers fill with the same
    // radius of 28. It would round its lower corners too, so the square strip below paints over
    // the bottom half to give a straight edge.
    sketch.FillRoundedBox({screen.x, screen.y, screen.width, 56.0f}, 28.0f, GamePanel);
    sketch.FillRoundedBox({screen.x, screen.y + 28.0f, screen.width, 28.0f}, 0.0f, GamePanel);
    const float middle = screen.y + 28.0f;
    sketch.Stroke({screen.x + 40.0f, middle}, {screen.x + 28.0f, middle}, 5.0f, Color::White(),
                  0.8f);
    sketch.Stroke({screen.x + 28.0f, middle}, {screen.x + 36.0f, middle - 8.0f}, 5.0f,
                  Color::White(), 0.8f);
    sketch.Stroke({screen.x + 28.0f, middle}, {screen.x + 36.0f, middle + 8.0f}, 5.0f,
                  Color::White(), 0.8f);
    // Starting 80 left of the centre with a length of 160 centres the title line; the two numbers
    // have to change together.
    MockupParts::TextLine(sketch, screen.Centre().x - 80.0f, middle, 160.0f, 14.0f, Color::White(),
                          0.8f);
}

// The catalogue's open-add-on screen: header, preview, texts, a full bar and the open button.
// Returns the open button's centre.
Vector2 AppScreen(Sketch& sketch, const Box& screen, const SceneStyle& style) {
    // Same two-part header as in GameTopBar. The lower corners start to curve at 80 - 30 = 50, so
    // a square strip from 40 downwards hides them completely.
    sketch.FillRoundedBox({screen.x, screen.y, screen.width, 80.0f}, 30.0f, AppBlue);
    sketch.FillRoundedBox({screen.x, screen.y + 40.0f, screen.width, 40.0f}, 0.0f, AppBlue);
    sketch.FillCircle({screen.x + 34.0f, screen.y + 46.0f}, 18.0f, Color::White(), 0.18f);
    MockupParts::TextLine(sketch, screen.x + 64.0f, screen.y + 46.0f, 110.0f, 12.0f, Color::White(),
                          0.9f);
    const float left = screen.x + 16.0f;
    const float width = screen.width - 32.0f;
    MockupParts::Landscape(sketch, {left, screen.y + 96.0f, width, 136.0f}, 16.0f, style.seed);
    MockupParts::TextLine(sketch, left, screen.y + 258.0f, 170.0f, 16.0f, Ink, 0.9f);
    MockupParts::TextLine(sketch, left, screen.y + 284.0f, 220.0f, 10.0f, Muted);
    MockupParts::TextLine(sketch, left, screen.y + 302.0f, 150.0f, 10.0f, Muted);
    const Box track{left, screen.y + 336.0f, width, 14.0f};
    sketch.FillRoundedBox(track, 7.0f, Color::FromRgb(0xDDE1EA));
    // The accent fill uses the whole track, so no grey is left showing and the bar reads as
    // finished. Importing shows a partial bar by scaling the width instead.
    sketch.FillRoundedBox(track, 7.0f, style.accent);
    const std::string percent = "100 %";
    // Measured first so that a left-aligned label can end exactly at the track's right edge. Size
    // and weight must match those in the Label call, or the text drifts off that edge.
    const float percentWidth = sketch.LabelWidth(percent, 18.0f, true);
    sketch.Label(percent, {track.Right() - percentWidth, screen.y + 368.0f}, 18.0f, style.accent,
                 TextAlign::Left, true);
    // The radius of 29 used for the shadow and the fill is half the height of 58, which gives the
    // button fully round ends.
    const Box button{left, screen.y + 396.0f, width, 58.0f};
    sketch.Shadow(button, 29.0f, 10.0f, 0.18f);
    sketch.FillRoundedBox(button, 29.0f, AppBlue);
    // An arrow leaving a box: hand the file over.
    const Vector2 c = button.Centre();
    // The shaft rises 24 over a run of 24, a 45 degree diagonal. The next two strokes form the
    // head by running 14 back from the tip, one to the left and one downwards.
    sketch.Stroke({c.x - 14.0f, c.y + 10.0f}, {c.x + 10.0f, c.y - 14.0f}, 5.0f, Color::White());
    sketch.Stroke({c.x + 10.0f, c.y - 14.0f}, {c.x - 4.0f, c.y - 14.0f}, 5.0f, Color::White());
    sketch.Stroke({c.x + 10.0f, c.y - 14.0f}, {c.x + 10.0f, c.y}, 5.0f, Color::White());
    // Only the left side and the bottom of the box are drawn, leaving it open at the top right
    // where the arrow comes out.
    sketch.Stroke({c.x - 14.0f, c.y - 6.0f}, {c.x - 14.0f, c.y + 14.0f}, 4.0f, Color::White(),
                  0.8f);
    sketch.Stroke({c.x - 14.0f, c.y + 14.0f}, {c.x + 6.0f, c.y + 14.0f}, 4.0f, Color::White(),
                  0.8f);
    MockupParts::TextLine(sketch, screen.Centre().x - 50.0f, screen.Bottom() - 14.0f, 100.0f, 5.0f,
                          Ink, 0.5f);
    // FileReady derives its press point from this centre; OpenWith ignores it because its tap
    // lands on the sheet instead.
    return c;
}

// Both strokes of the head run back to the left of `to`, whatever the direction of the shaft, so
// this suits arrows that point right. FileManager passes two points at the same height, with `to`
// on the right.
void Arrow(Sketch& sketch, Vector2 from, Vector2 to, const Color& color) {
    sketch.Stroke(from, to, 7.0f, color);
    sketch.Stroke(to, {to.x - 14.0f, to.y - 12.0f}, 7.0f, color);
    sketch.Stroke(to, {to.x - 14.0f, to.y + 12.0f}, 7.0f, color);
}

// A blocky face for a skin tile.
void Face(Sketch& sketch, const Box& box, const Color& skin, const Color& hair) {
    // All positions are fractions of the box, so the face scales with its tile; only the corner
    // radii are fixed. Hair goes over the top 30 % of the skin, so it has to be painted after it.
    sketch.FillRoundedBox(box, 6.0f, skin);
    sketch.FillRoundedBox({box.x, box.y, box.width, box.height * 0.3f}, 6.0f, hair);
    // For the 62 pixel box DressingRoom passes, an eye is about 9.9 wide and starts 12.4 in from
    // the side.
    const float eye = box.width * 0.16f;
    const float eyeY = box.y + box.height * 0.5f;
    sketch.FillRoundedBox({box.x + box.width * 0.2f, eyeY, eye, eye * 0.8f}, 2.0f, Color::White());
    // The eye's own width is subtracted as well, so the right eye keeps the same margin to its
    // edge as the left one does.
    sketch.FillRoundedBox({box.Right() - box.width * 0.2f - eye, eyeY, eye, eye * 0.8f}, 2.0f,
                          Color::White());
    // The mouth runs from 35 % to 65 % of the width, which centres it, in a darker shade of the
    // skin so that it suits any skin colour.
    sketch.FillRoundedBox({box.x + box.width * 0.35f, box.y + box.height * 0.75f, box.width * 0.3f,
                           box.height * 0.08f},
                          2.0f, Scaled(skin, 0.7f));
}

}  // namespace

void InstructionScenes::FileReady(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::UprightPhone(sketch, UprightBody);
    const Vector2 button = AppScreen(sketch, screen, style);
    // Set off to the right of the arrow glyph, which reaches only about 14 from the button's
    // centre, so the ripple marks the button without sitting on its symbol. The callout gets the
    // same point.
    const Vector2 press{button.x + 62.0f, button.y + 12.0f};
    MockupParts::Ripple(sketch, press, style.accent, 24.0f);
    MockupParts::Callout(sketch, CalloutCentre, CalloutRadius, press, style.accent);
    // The icon box covers x 644 to 756 and y 170 to 310, which leaves the lower part of the
    // callout for the file name at y 360 and the grey line at y 404.
    MockupParts::FileIcon(
        sketch, {CalloutCentre.x - 56.0f, CalloutCentre.y - 130.0f, 112.0f, 140.0f}, style.accent);
    MockupParts::CheckBadge(sketch, {CalloutCentre.x + 58.0f, CalloutCentre.y - 124.0f}, 22.0f);
    // The limit is 2 * 190 - 70 = 310. A circle of radius 190 is about 361 wide at 60 below its
    // centre, so the longest fitting name keeps roughly 25 free on either side. Moving the label
    // lower needs a smaller limit.
    const float size =
        FittingSize(sketch, style.fileName, 28.0f, 2.0f * CalloutRadius - 70.0f, true);
    sketch.Label(style.fileName, {CalloutCentre.x, CalloutCentre.y + 60.0f}, size, Ink,
                 TextAlign::Centre, true);
    MockupParts::TextLine(sketch, CalloutCentre.x - 60.0f, CalloutCentre.y + 104.0f, 120.0f, 12.0f,
                          Muted);
}

void InstructionScenes::OpenWith(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::UprightPhone(sketch, UprightBody);
    AppScreen(sketch, screen, style);
    // The app screen is painted in full and then dimmed with black. The sheet has to follow this
    // step, or it would be darkened along with the app behind it.
    sketch.FillRoundedBox(screen, 30.0f, Color::Black(), 0.45f);
    const Box sheet{screen.x, screen.Bottom() - 236.0f, screen.width, 236.0f};
    sketch.FillRoundedBox(sheet, 28.0f, Color::White());
    MockupParts::TextLine(sketch, sheet.Centre().x - 24.0f, sheet.y + 16.0f, 48.0f, 6.0f, Muted);
    MockupParts::TextLine(sketch, sheet.x + 20.0f, sheet.y + 46.0f, 140.0f, 14.0f, Ink, 0.85f);
    constexpr float Icon = 50.0f;
    // Spreads four icons between margins of 20, with three equal gaps. A sheet 270 wide gives (270
    // - 40 - 200) / 3 = 10. Below a width of 240 the gap turns negative and the icons overlap.
    const float gap = (sheet.width - 40.0f - 4.0f * Icon) / 3.0f;
    // Filled in by case 2 of the loop, which always runs, so the press point below can rely on it.
    Vector2 game;
    for (int i = 0; i < 4; ++i) {
        const Box icon{sheet.x + 20.0f + static_cast<float>(i) * (Icon + gap), sheet.y + 74.0f,
                       Icon, Icon};
        // Only the third tile matters to the step; the others stand in for other apps on the
        // sheet. Moving the game to another place means moving the assignment to `game` with it.
        switch (i) {
            case 0:
                sketch.FillRoundedBox(icon, 12.0f, Color::FromRgb(0xFFF1CC));
                MockupParts::FolderIcon(sketch, icon.Inset(10.0f));
                break;
            case 1:
                sketch.FillRoundedBox(icon, 12.0f, Color::FromRgb(0xE1EAFF));
                sketch.Ring(icon.Centre(), 15.0f, 4.0f, Color::FromRgb(0x3B74E8));
                sketch.Stroke({icon.Centre().x - 15.0f, icon.Centre().y},
                              {icon.Centre().x + 15.0f, icon.Centre().y}, 3.0f,
                              Color::FromRgb(0x3B74E8));
                break;
            case 2:
                MockupParts::GameIcon(sketch, icon);
                game = icon.Centre();
                break;
            default:
                sketch.FillRoundedBox(icon, 12.0f, Color::FromRgb(0xFDE2EC));
                // A dot above a hill. Within the 50 pixel tile the triangle runs from (8, 40) over
                // its peak at (28, 22) to (44, 40).
                sketch.FillCircle({icon.x + 17.0f, icon.y + 17.0f}, 6.0f, Color::FromRgb(0xF06292));
                {
                    const std::array<Vector2, 3> hill = {
                        {{icon.x + 8.0f, icon.Bottom() - 10.0f},
                         {icon.x + 28.0f, icon.y + 22.0f},
                         {icon.Right() - 6.0f, icon.Bottom() - 10.0f}}};
                    sketch.FillPolygon(hill, Color::FromRgb(0xEC407A));
                }
                break;
        }
        MockupParts::TextLine(sketch, icon.x + 5.0f, icon.Bottom() + 16.0f, Icon - 10.0f, 8.0f,
                              Muted);
    }
    // This is the centre line of the two buttons, hence the 18 subtracted for a height of 36. The
    // right one starts 126 from the sheet's edge, its width of 106 plus the same margin of 20 as
    // on the left.
    const float buttonsY = sheet.Bottom() - 46.0f;
    sketch.FillRoundedBox({sheet.x + 20.0f, buttonsY - 18.0f, 106.0f, 36.0f}, 18.0f,
                          Color::FromRgb(0xE6EAF2));
    sketch.FillRoundedBox({sheet.Right() - 126.0f, buttonsY - 18.0f, 106.0f, 36.0f}, 18.0f,
                          Color::FromRgb(0xE6EAF2));
    // Moved 14 right and down from the icon's centre. With half a tile being 25, the point is
    // still on the icon.
    const Vector2 press{game.x + 14.0f, game.y + 14.0f};
    MockupParts::Ripple(sketch, press, style.accent, 20.0f);
    MockupParts::Callout(sketch, CalloutCentre, CalloutRadius, press, style.accent);
    MockupParts::GameIcon(sketch,
                          {CalloutCentre.x - 72.0f, CalloutCentre.y - 120.0f, 144.0f, 144.0f});
    sketch.Label("Minecraft", {CalloutCentre.x, CalloutCentre.y + 72.0f}, 32.0f, Ink,
                 TextAlign::Centre, true);
    MockupParts::TextLine(sketch, CalloutCentre.x - 50.0f, CalloutCentre.y + 114.0f, 100.0f, 12.0f,
                          Muted);
}

// The one picture with nothing to tap or confirm: it has no ripple, callout or badge, just a wall,
// a partly filled bar and a notice with an open ring.
void InstructionScenes::Importing(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::SidewaysPhone(sketch, SidewaysBody);
    sketch.FillRoundedBox(screen, 28.0f, Color::FromRgb(0x3A2B22));
    // A faint wall of dirt blocks behind the loading screen.
    content::SeededRandom random(style.seed);
    constexpr float Block = 44.0f;
    // Keeps the blocks inside the rounded corners. The wall's corner is 14 in from both edges,
    // about 19.8 from the centre of the corner's arc and so within its radius of 28.
    const Box wall = screen.Inset(14.0f);
    // Only whole blocks are laid; a remainder at the right or bottom stays bare. A wall 200 wide
    // takes four, since the fourth ends at 176 and a fifth would end at 220. Each block uses one
    // random draw, row by row, so a change in the number of blocks also changes the shades of
    // those after it.
    for (float y = wall.y; y + Block <= wall.Bottom(); y += Block) {
        for (float x = wall.x; x + Block <= wall.Right(); x += Block) {
            // Two pixels come off each side, leaving 40 pixel blocks with joints 4 wide between
            // them.
            sketch.FillRoundedBox({x + 2.0f, y + 2.0f, Block - 4.0f, Block - 4.0f}, 4.0f,
                                  Color::FromRgb(0x5A4333), random.Range(0.15f, 0.45f));
        }
    }
    const float cx = screen.Centre().x;
    MockupParts::GrassBlock(sketch, {cx, screen.y + 134.0f}, 116.0f);
    MockupParts::TextLine(sketch, cx - 110.0f, screen.y + 230.0f, 220.0f, 16.0f, Color::White(),
                          0.85f);
    const Box track{cx - 180.0f, screen.y + 262.0f, 360.0f, 16.0f};
    sketch.FillRoundedBox(track, 8.0f, Color::FromRgb(0x1C140F));
    // The fill is 360 * 0.62 = 223.2 wide and starts at the track's left end, so the import looks
    // under way.
    sketch.FillRoundedBox({track.x, track.y, track.width * 0.62f, track.height}, 8.0f,
                          style.accent);
    const Box toast{cx - 160.0f, screen.y + 18.0f, 320.0f, 54.0f};
    sketch.FillRoundedBox(toast, 14.0f, Color::Black(), 0.6f);
    // An arc from 0 to 270 degrees leaves a quarter of the ring open, which reads as a spinner.
    sketch.Arc({toast.x + 30.0f, toast.Centre().y}, 13.0f, 5.0f, 0.0f, 270.0f, Color::White());
    MockupParts::TextLine(sketch, toast.x + 58.0f, toast.Centre().y, 220.0f, 12.0f, Color::White(),
                          0.85f);
}

void InstructionScenes::Imported(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::SidewaysPhone(sketch, SidewaysBody);
    // The offset on the seed asks for other scenery than the preview in AppScreen, which uses
    // `style.seed` itself. The pack icon below has an offset of its own.
    MockupParts::Landscape(sketch, screen, 28.0f, style.seed + 7);
    sketch.FillRoundedBox(screen, 28.0f, Color::Black(), 0.18f);
    const float cx = screen.Centre().x;
    MockupParts::GameButton(sketch, {cx - 160.0f, screen.y + 178.0f, 320.0f, 50.0f},
                            Color::FromRgb(0x8F8F8F));
    // Two half-width buttons under the full one: 154 + 12 + 154 = 320, so their outer edges line
    // up with those of the button above.
    MockupParts::GameButton(sketch, {cx - 160.0f, screen.y + 242.0f, 154.0f, 50.0f},
                            Color::FromRgb(0x8F8F8F));
    MockupParts::GameButton(sketch, {cx + 6.0f, screen.y + 242.0f, 154.0f, 50.0f},
                            Color::FromRgb(0x8F8F8F));
    const Box toast{cx - 200.0f, screen.y + 20.0f, 400.0f, 72.0f};
    // The shadow has to come before the toast, which then covers all of it but the part that
    // spreads outside.
    sketch.Shadow(toast, 16.0f, 14.0f, 0.3f);
    sketch.FillRoundedBox(toast, 16.0f, Color::FromRgb(0x1E1F22), 0.94f);
    const float middle = toast.Centre().y;
    MockupParts::CheckBadge(sketch, {toast.x + 38.0f, middle}, 19.0f);
    // The contents follow one another from the left: the badge is centred at 38, the icon covers
    // 72 to 116 and the text starts at 132. Widening one means shifting those after it.
    MockupParts::PackIcon(sketch, {toast.x + 72.0f, middle - 22.0f, 44.0f, 44.0f}, 8.0f,
                          style.seed + 3);
    MockupParts::TextLine(sketch, toast.x + 132.0f, middle - 11.0f, 200.0f, 13.0f, Color::White(),
                          0.92f);
    MockupParts::TextLine(sketch, toast.x + 132.0f, middle + 13.0f, 130.0f, 10.0f, Color::White(),
                          0.5f);
}

void InstructionScenes::ActivatePacks(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::SidewaysPhone(sketch, SidewaysBody);
    sketch.FillRoundedBox(screen, 28.0f, GameGrey);
    // The bar must come after the full-screen fill, which would otherwise paint over it.
    GameTopBar(sketch, screen);
    content::SeededRandom random(style.seed);
    // One colour per sidebar row, so the array needs as many entries as the loop below has rounds.
    // The accent sits at index 3, the row marked as chosen; move both together.
    const std::array<Color, 5> icons = {{Color::FromRgb(0x6CC04A), Color::FromRgb(0x5B8DEF),
                                         Color::FromRgb(0xF2B53A), style.accent,
                                         Color::FromRgb(0xB06AE0)}};
    for (int i = 0; i < 5; ++i) {
        // Rows are 46 high and 54 apart, leaving gaps of 8. The last one runs from 286 to 332
        // below the top of the screen.
        const Box row{screen.x + 14.0f, screen.y + 70.0f + static_cast<float>(i) * 54.0f, 206.0f,
                      46.0f};
        const bool chosen = i == 3;
        sketch.FillRoundedBox(row, 8.0f,
                              chosen ? Color::FromRgb(0x5C5D5F) : Color::FromRgb(0x3C3D3F));
        if (chosen) {
            sketch.FillRoundedBox({row.x, row.y + 8.0f, 6.0f, row.height - 16.0f}, 3.0f,
                                  style.accent);
        }
        sketch.FillRoundedBox({row.x + 16.0f, row.Centre().y - 12.0f, 24.0f, 24.0f}, 6.0f,
                              icons[static_cast<std::size_t>(i)]);
        // Every row draws its own random length, the chosen one included, so which row is chosen
        // has no effect on the lengths.
        MockupParts::TextLine(sketch, row.x + 52.0f, row.Centre().y, random.Range(90.0f, 130.0f),
                              11.0f, Color::White(), chosen ? 0.95f : 0.6f);
    }
    // The sidebar ends at 14 + 206 = 220, so the cards start 16 to the right of it. The width then
    // keeps a margin of 14 on the right, as on the left of the sidebar.
    const float left = screen.x + 236.0f;
    const float width = screen.Right() - 14.0f - left;
    MockupParts::TextLine(sketch, left, screen.y + 86.0f, 150.0f, 12.0f, Color::White(), 0.7f);
    Vector2 activate;
    for (int i = 0; i < 2; ++i) {
        const Box card{left, screen.y + 106.0f + static_cast<float>(i) * 112.0f, width, 100.0f};
        // The second card is faded to draw the eye to the first. Its text opacities are multiplied
        // by this too, 0.9 becoming 0.495, while its button is set back by a grey colour instead.
        const float alpha = i == 0 ? 1.0f : 0.55f;
        sketch.FillRoundedBox(card, 10.0f, GamePanel, alpha);
        MockupParts::PackIcon(sketch, {card.x + 14.0f, card.y + 15.0f, 70.0f, 70.0f}, 8.0f,
                              style.seed + static_cast<std::uint64_t>(i));
        MockupParts::TextLine(sketch, card.x + 100.0f, card.y + 36.0f, 190.0f, 14.0f,
                              Color::White(), 0.9f * alpha);
        MockupParts::TextLine(sketch, card.x + 100.0f, card.y + 62.0f, 240.0f, 10.0f,
                              Color::White(), 0.5f * alpha);
        const Box button{card.Right() - 124.0f, card.y + 26.0f, 108.0f, 50.0f};
        MockupParts::GameButton(sketch, button, i == 0 ? GameGreen : Color::FromRgb(0x6B6B6B));
        const Vector2 c{button.Centre().x, button.Centre().y - 3.0f};
        sketch.Stroke({c.x - 12.0f, c.y}, {c.x + 12.0f, c.y}, 5.0f, Color::White());
        sketch.Stroke({c.x, c.y - 12.0f}, {c.x, c.y + 12.0f}, 5.0f, Color::White());
        // Remembers the plus sign of the first card, the one with the green button. The ripple
        // waits until after the loop so that the second card cannot be painted over it.
        if (i == 0) {
            activate = c;
        }
    }
    // The offset clears the plus sign, whose arms reach 12, and still falls on the button, which
    // extends 54 to either side of its centre.
    MockupParts::Ripple(sketch, {activate.x + 30.0f, activate.y + 16.0f}, style.accent, 22.0f);
}

void InstructionScenes::WorldList(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::SidewaysPhone(sketch, SidewaysBody);
    sketch.FillRoundedBox(screen, 28.0f, GameGrey);
    GameTopBar(sketch, screen);
    const float tabsY = screen.y + 80.0f;
    for (int i = 0; i < 3; ++i) {
        const float x = screen.x + 40.0f + static_cast<float>(i) * 150.0f;
        // Tab labels are 100 long and 150 apart. The first is shown as the open tab, by its
        // brighter label and by the accent underline of the same length.
        MockupParts::TextLine(sketch, x, tabsY, 100.0f, 12.0f, Color::White(),
                              i == 0 ? 0.95f : 0.45f);
        if (i == 0) {
            sketch.FillRoundedBox({x, tabsY + 14.0f, 100.0f, 5.0f}, 2.5f, style.accent);
        }
    }
    Vector2 play;
    for (int i = 0; i < 3; ++i) {
        const Box row{screen.x + 24.0f, screen.y + 106.0f + static_cast<float>(i) * 84.0f,
                      screen.width - 48.0f, 74.0f};
        const bool fresh = i == 0;
        if (fresh) {
            // A negative inset grows the box by 3 on each side. Painted before the row, it shows
            // only as a thin rim; painted after, it would hide the row. Rows are 84 apart and 74
            // high, so the rim still leaves 7 to the next one.
            sketch.FillRoundedBox(row.Inset(-3.0f), 12.0f, style.accent);
        }
        sketch.FillRoundedBox(row, 10.0f, GamePanel);
        // The seeds are spaced 11 apart, giving each world its own preview. A height of 56 in a
        // row of 74 leaves 9 above and below.
        MockupParts::Landscape(sketch, {row.x + 10.0f, row.y + 9.0f, 100.0f, 56.0f}, 6.0f,
                               style.seed + static_cast<std::uint64_t>(i) * 11u);
        // Gives lengths of 220, 190 and 160, so the names don't look alike. The dot of the new
        // world is placed from this value and follows the end of its name.
        const float nameWidth = 220.0f - static_cast<float>(i) * 30.0f;
        MockupParts::TextLine(sketch, row.x + 126.0f, row.y + 27.0f, nameWidth, 14.0f,
                              Color::White(), 0.9f);
        MockupParts::TextLine(sketch, row.x + 126.0f, row.y + 51.0f, 120.0f, 10.0f, Color::White(),
                              0.5f);
        if (fresh) {
            sketch.FillCircle({row.x + 126.0f + nameWidth + 20.0f, row.y + 27.0f}, 8.0f,
                              style.accent);
            const Box button{row.Right() - 92.0f, row.y + 12.0f, 76.0f, 50.0f};
            MockupParts::GameButton(sketch, button, GameGreen);
            // The triangle's corners average out 2 left of `c`, so the shift of 3 puts its visual
            // weight 1 right of the button's middle.
            const Vector2 c{button.Centre().x + 3.0f, button.Centre().y - 3.0f};
            const std::array<Vector2, 3> triangle = {
                {{c.x - 9.0f, c.y - 12.0f}, {c.x + 12.0f, c.y}, {c.x - 9.0f, c.y + 12.0f}}};
            sketch.FillPolygon(triangle, Color::White());
            play = c;
        }
    }
    // Lies 14 beyond the triangle's right tip but still on the button. `play` is set by the first
    // row, which the loop always paints.
    MockupParts::Ripple(sketch, {play.x + 26.0f, play.y + 16.0f}, style.accent, 22.0f);
}

void InstructionScenes::DressingRoom(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::SidewaysPhone(sketch, SidewaysBody);
    sketch.FillRoundedBox(screen, 28.0f, Color::FromRgb(0x3B3358));
    // A spotlight behind the player.
    sketch.FillCircle({screen.x + 157.0f, screen.y + 150.0f}, 150.0f, Color::FromRgb(0x6A5E9E),
                      0.35f);
    sketch.FillCircle({screen.x + 157.0f, screen.y + 150.0f}, 100.0f, Color::FromRgb(0x7A6DB0),
                      0.3f);
    content::SeededRandom random(style.seed);
    // Shared by the large figure and the tiles. Figure takes shirt, trousers and skin; a tile
    // shows skin and hair on the face and the shirt as a strip beneath it.
    struct Skin {
        Color shirt;
        Color trousers;
        Color skin;
        Color hair;
    };
    std::array<Skin, 6> skins{};
    // All six entries are rolled, even the one replaced below. Skipping that one would save three
    // random draws and so recolour the tiles after it.
    for (Skin& each : skins) {
        each.shirt = Color::FromRgb(static_cast<std::uint32_t>(random.Between(0, 0xFFFFFF)));
        // Mixing in a grey-blue tempers the rolled colour, and the trousers are derived from the
        // result so that an outfit belongs together.
        each.shirt = Mix(each.shirt, Color::FromRgb(0x8090A0), 0.25f);
        each.trousers = Scaled(Mix(each.shirt, Color::FromRgb(0x283048), 0.6f), 1.0f);
        each.skin = Mix(Color::FromRgb(0xF1C9A5), Color::FromRgb(0x8D5A3B), random.Unit());
        // The factor of 0.7 limits how far the hair can move from dark brown towards blond.
        each.hair = Mix(Color::FromRgb(0x2B1D14), Color::FromRgb(0xD9A441), random.Unit() * 0.7f);
    }
    // The knight of the example pack is the one chosen.
    skins[1] = {Color::FromRgb(0x9AA6B8), Color::FromRgb(0x5A6478), Color::FromRgb(0xE8BE98),
                Color::FromRgb(0x6D4B2E)};
    // Index 1 is also the tile marked as chosen in the grid below. The two have to agree, or the
    // large figure would wear another skin than the ticked one.
    const Skin& chosen = skins[1];
    sketch.FillRoundedBox({screen.x + 72.0f, screen.Bottom() - 44.0f, 170.0f, 24.0f}, 12.0f,
                          Color::Black(), 0.3f);
    // The figure's axis is at 80 + 154 / 2 = 157, the x of both spotlight circles and of the
    // shadow under its feet, 72 + 170 / 2. Shift all of them together.
    MockupParts::Figure(sketch, {screen.x + 80.0f, screen.y + 30.0f, 154.0f, 290.0f}, chosen.shirt,
                        chosen.trousers, chosen.skin);
    const Box panel{screen.x + 300.0f, screen.y + 22.0f, screen.width - 322.0f,
                    screen.height - 44.0f};
    sketch.FillRoundedBox(panel, 16.0f, Color::FromRgb(0x2E2746));
    MockupParts::TextLine(sketch, panel.x + 20.0f, panel.y + 30.0f, 150.0f, 13.0f, Color::White(),
                          0.8f);
    constexpr float Tile = 110.0f;
    constexpr float Gap = 14.0f;
    // Centres the grid of 3 * 110 + 2 * 14 = 358 in the panel. A panel 400 wide would leave 21 on
    // each side; one narrower than 358 would let the grid stick out equally at both sides.
    const float gridLeft = panel.x + (panel.width - 3.0f * Tile - 2.0f * Gap) * 0.5f;
    Vector2 picked;
    for (int i = 0; i < 6; ++i) {
        // The remainder gives the column and the quotient the row: tile 4 lands in column 1 of row
        // 1, at 124 right of the grid's left edge and 56 + 124 = 180 below the panel's top.
        const Box tile{gridLeft + static_cast<float>(i % 3) * (Tile + Gap),
                       panel.y + 56.0f + static_cast<float>(i / 3) * (Tile + Gap), Tile, Tile};
        const bool isChosen = i == 1;
        if (isChosen) {
            sketch.FillRoundedBox(tile.Inset(-4.0f), 16.0f, style.accent);
        }
        sketch.FillRoundedBox(tile, 12.0f, Color::FromRgb(0x4C4372));
        const Skin& skin = skins[static_cast<std::size_t>(i)];
        // The inset leaves a 62 pixel face that ends at 86 from the tile's top. The shirt strip
        // starts at 90 and ends at 102, with the same side margins, so face and strip never touch.
        Face(sketch, tile.Inset(24.0f), skin.skin, skin.hair);
        sketch.FillRoundedBox({tile.x + 24.0f, tile.Bottom() - 20.0f, Tile - 48.0f, 12.0f}, 4.0f,
                              skin.shirt);
        if (isChosen) {
            picked = tile.Centre();
            MockupParts::CheckBadge(sketch, {tile.Right() - 8.0f, tile.y + 8.0f}, 16.0f);
        }
    }
    // Painted after the grid so that the tiles following the chosen one cannot cover it. The
    // offset stays within the tile, which reaches 55 from its centre.
    MockupParts::Ripple(sketch, {picked.x + 30.0f, picked.y + 34.0f}, style.accent, 22.0f);
}

void InstructionScenes::FileManager(Sketch& sketch, const SceneStyle& style) {
    MockupParts::Background(sketch, style);
    const Box screen = MockupParts::UprightPhone(sketch, UprightBody);
    sketch.FillRoundedBox({screen.x, screen.y, screen.width, 74.0f}, 30.0f, Color::White());
    sketch.FillRoundedBox({screen.x, screen.y + 40.0f, screen.width, 34.0f}, 0.0f, Color::White());
    MockupParts::TextLine(sketch, screen.x + 20.0f, screen.y + 42.0f, 120.0f, 16.0f, Ink, 0.85f);
    // A magnifying glass: the handle starts 7 right and 7 below the ring's centre, about 9.9 away
    // along the diagonal, where it meets a ring of radius 9.
    sketch.Ring({screen.Right() - 34.0f, screen.y + 40.0f}, 9.0f, 3.0f, Ink, 0.7f);
    sketch.Stroke({screen.Right() - 27.0f, screen.y + 47.0f},
                  {screen.Right() - 21.0f, screen.y + 53.0f}, 3.0f, Ink, 0.7f);
    // The path to the catalogue's own folder.
    float x = screen.x + 18.0f;
    const float crumbY = screen.y + 98.0f;
    const std::array<const char*, 3> crumbs = {{"Android", "data", "files"}};
    for (std::size_t i = 0; i < crumbs.size(); ++i) {
        const bool last = i + 1 == crumbs.size();
        // Label returns an advance, and `x` collects it, so each part of the path starts where the
        // previous one ended. The last part is bold and in the accent colour to mark the open
        // folder, and has no separator after it.
        x += sketch.Label(crumbs[i], {x, crumbY}, 17.0f, last ? style.accent : Muted,
                          TextAlign::Left, last);
        if (!last) {
            x += 6.0f;
            x += sketch.Label("›", {x, crumbY}, 17.0f, Muted);
            x += 6.0f;
        }
    }
    content::SeededRandom random(style.seed);
    Vector2 file;
    Vector2 lead;
    for (int i = 0; i < 6; ++i) {
        const Box row{screen.x + 10.0f, screen.y + 122.0f + static_cast<float>(i) * 58.0f,
                      screen.width - 20.0f, 52.0f};
        // The third row is the file and the rest are folders. The loop always reaches it, so
        // `file` and `lead` are set before they are used below.
        const bool isFile = i == 2;
        if (isFile) {
            sketch.FillRoundedBox(row, 12.0f, style.accent, 0.14f);
            MockupParts::FileIcon(sketch, {row.x + 12.0f, row.y + 7.0f, 30.0f, 38.0f},
                                  style.accent);
            // The name starts at 54 and the limit takes 62 off the row's width, which leaves 8
            // free at the right end.
            const float size = FittingSize(sketch, style.fileName, 17.0f, row.width - 62.0f, true);
            sketch.Label(style.fileName, {row.x + 54.0f, row.Centre().y}, size, Ink,
                         TextAlign::Left, true);
            // Two points, unlike in the other upright scenes: the ripple goes near the file's
            // icon, while the callout is tied to the right end of the row, the side that faces it.
            file = {row.x + 34.0f, row.Centre().y + 10.0f};
            lead = {row.Right() - 8.0f, row.Centre().y};
        } else {
            MockupParts::FolderIcon(sketch, {row.x + 12.0f, row.y + 12.0f, 32.0f, 28.0f});
            MockupParts::TextLine(sketch, row.x + 56.0f, row.Centre().y - 6.0f,
                                  random.Range(80.0f, 140.0f), 11.0f, Ink, 0.75f);
            MockupParts::TextLine(sketch, row.x + 56.0f, row.Centre().y + 11.0f, 60.0f, 8.0f,
                                  Muted);
        }
    }
    MockupParts::Ripple(sketch, file, style.accent, 20.0f);
    MockupParts::Callout(sketch, CalloutCentre, CalloutRadius, lead, style.accent);
    // File, arrow and game icon share this centre line. They cover x 582 to 654, 668 to 714 and
    // 730 to 822, a nearly centred group that reads from left to right.
    const float iconsY = CalloutCentre.y - 40.0f;
    MockupParts::FileIcon(sketch, {CalloutCentre.x - 118.0f, iconsY - 46.0f, 72.0f, 92.0f},
                          style.accent);
    Arrow(sketch, {CalloutCentre.x - 32.0f, iconsY}, {CalloutCentre.x + 14.0f, iconsY},
          style.accent);
    MockupParts::GameIcon(sketch, {CalloutCentre.x + 30.0f, iconsY - 46.0f, 92.0f, 92.0f});
    // A tighter limit than in FileReady, 300 instead of 310, because the name sits 78 below the
    // centre, where the circle is only about 346 wide.
    const float size =
        FittingSize(sketch, style.fileName, 24.0f, 2.0f * CalloutRadius - 80.0f, true);
    sketch.Label(style.fileName, {CalloutCentre.x, CalloutCentre.y + 78.0f}, size, Ink,
                 TextAlign::Centre, true);
}

}  // namespace instructions
