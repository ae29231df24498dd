/*
 * Paints one numbered picture of a subject in one of two ways. A subject with a build function
 * becomes a voxel model: the shot picks its turn, framing and hour, the sky or sea goes down
 * first, then the tinted cubes are scaled to fit and painted, and halos are added around glowing
 * cubes in dim light. A subject without one gets a mock game screen of slots and items over a
 * darkened scene. Both ways end with the same vignette. Random values come from sequences started
 * by the seed, so the order of the draws is part of the result.
 */
#include "tools/content/ShotArtist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "tools/content/SceneArtist.h"
#include "tools/content/SeededRandom.h"
#include "tools/content/VoxelPainter.h"

namespace content {

namespace {

using engine::Color;

Color C(std::uint32_t rgb) {
    return Color::FromRgb(rgb);
}

// Mood keeps the palette's own sky; the other three are built by Lit.
enum class Light { Mood, Day, Sunset, Night };

struct Shot {
    int turns;      // quarter turns of the model
    float framing;  // share of the picture the subject fills; near 1 is a close-up
    int light;      // 0 the palette's mood, 1 and 2 the other times of day
    float shiftX;   // where the subject sits, as a share of the width from the centre
};

// Preview, then the gallery: other sides, a close-up, other times of day, a far view.
constexpr std::array<Shot, 6> Shots = {{{0, 0.66f, 0, 0.0f},
                                        {1, 0.7f, 0, 0.04f},
                                        {3, 0.95f, 0, 0.06f},
                                        {2, 0.62f, 1, -0.04f},
                                        {1, 0.5f, 2, 0.0f},
                                        {3, 0.9f, 2, -0.06f}}};

// Turns the shot's number into an hour that contrasts with the mood: a night mood gets day for 1
// and sunset for 2, a day mood gets sunset for 1 and night for 2. Any other number keeps the mood.
Light LightOf(const Palette& mood, int light) {
    if (light == 1) {
        return mood.night ? Light::Day : Light::Sunset;
    }
    if (light == 2) {
        return mood.night ? Light::Sunset : Light::Night;
    }
    return Light::Mood;
}

// The sky of that time of day, keeping a trace of the mood, and the tint it gives the ground.
Palette Lit(const Palette& mood, Light light, Color& tint) {
    // Starting from a copy keeps the block colours, which no case below changes. Each case must
    // set the tint, because the caller multiplies the cubes by it.
    Palette p = mood;
    switch (light) {
        case Light::Mood:
            tint = mood.night ? Color(0.72f, 0.78f, 0.95f) : Color::White();
            break;
        case Light::Day:
            // Here the fixed blue is the base and the mood adds only 20%, so even a dark night
            // palette turns into a bright sky. Sunset and night start from the mood instead and
            // move most of the way to their own colours.
            p.skyTop = Mix(C(0x4A8FD8), mood.skyTop, 0.2f);
            p.skyBottom = Mix(C(0xCFE8FF), mood.skyBottom, 0.15f);
            p.sun = C(0xFFF6D0);
            p.ridgeFar = Mix(mood.ridgeFar, C(0x8FA9CC), 0.6f);
            p.ridgeNear = Mix(mood.ridgeNear, C(0x6F8FB0), 0.6f);
            p.night = false;
            tint = Color::White();
            break;
        case Light::Sunset:
            p.skyTop = Mix(mood.skyTop, C(0x3B2A6B), 0.65f);
            p.skyBottom = Mix(mood.skyBottom, C(0xFF8A4C), 0.7f);
            p.sun = C(0xFFD27A);
            p.ridgeFar = Mix(mood.ridgeFar, C(0x9A4F6A), 0.55f);
            p.ridgeNear = Mix(mood.ridgeNear, C(0x5E3050), 0.55f);
            p.night = false;
            tint = Color(1.0f, 0.83f, 0.7f);
            break;
        case Light::Night:
            p.skyTop = Mix(mood.skyTop, C(0x050818), 0.8f);
            p.skyBottom = Mix(mood.skyBottom, C(0x1C2A55), 0.8f);
            p.sun = C(0xEEF2FF);
            p.ridgeFar = Scaled(Mix(mood.ridgeFar, C(0x1C2A55), 0.6f), 0.6f);
            p.ridgeNear = Scaled(Mix(mood.ridgeNear, C(0x1C2A55), 0.6f), 0.45f);
            // Beyond the colours, this flag makes PaintBackdrop add stars and PaintModel add
            // halos.
            p.night = true;
            tint = Color(0.45f, 0.52f, 0.78f);
            break;
    }
    return p;
}

void PaintSea(PixelCanvas& canvas, Light light, SeededRandom& random) {
    // Depth is a brightness factor for the water and the shafts; the bubbles keep their full
    // colour. The mood palette plays no part, so the sea has the same hues in every add-on.
    const float depth = light == Light::Night ? 0.35f : light == Light::Mood ? 1.0f : 0.7f;
    const auto height = static_cast<float>(canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
        const Color colour =
            Scaled(Mix(C(0x5CC8E6), C(0x07324D), static_cast<float>(y) / height), depth);
        canvas.FillRect(0, y, canvas.Width(), y + 1, colour);
    }
    // Slanted shafts of light from the surface.
    for (int i = 0; i < 5; ++i) {
        const float start = random.Range(0.0f, 1.0f) * static_cast<float>(canvas.Width());
        const float width = random.Range(0.03f, 0.07f) * static_cast<float>(canvas.Width());
        for (int y = 0; y < canvas.Height(); ++y) {
            // Each row moves the shaft 0.35 pixels to the right, 252 pixels over a height of 720,
            // while its alpha fades from at most 0.16 at the surface towards 0 at the bottom.
            const float left = start + 0.35f * static_cast<float>(y);
            const float fade = 0.16f * depth * (1.0f - static_cast<float>(y) / height);
            canvas.FillRect(static_cast<int>(left), y, static_cast<int>(left + width), y + 1,
                            Color::White(), fade);
        }
    }
    const int bubble = std::max(2, canvas.Height() / 120);
    for (int i = 0; i < 40; ++i) {
        const int x = random.Between(0, canvas.Width() - 1);
        const int y = random.Between(0, canvas.Height() - 1);
        canvas.FillRect(x, y, x + bubble, y + bubble, C(0xDFF7FF), 0.5f);
    }
}

void PaintHalo(PixelCanvas& canvas, float cx, float cy, float radius, const Color& colour) {
    const int x0 = static_cast<int>(cx - radius);
    const int y0 = static_cast<int>(cy - radius);
    const int x1 = static_cast<int>(cx + radius);
    const int y1 = static_cast<int>(cy + radius);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / radius;
            // Cuts the square loop down to a disc. The squared falloff gives an alpha of 0.2 at
            // the centre, 0.05 at half the radius and 0 at the rim, so no edge shows. The radius
            // must be above 0, since it divides the distance.
            if (d < 1.0f) {
                canvas.Blend(x, y, colour, 0.2f * (1.0f - d) * (1.0f - d));
            }
        }
    }
}

void PaintModel(PixelCanvas& canvas, const Palette& mood, const Subject& subject, int shotIndex,
                std::uint64_t seed) {
    // Shots past the sixth start the table again, while the variant keeps the full number, so a
    // repeated view can still show another model.
    const Shot& shot = Shots[static_cast<std::size_t>(shotIndex) % Shots.size()];
    // The far view of the second round keeps the variants turning.
    const int variant = shotIndex;
    constexpr std::array<Light, 4> Hours = {Light::Mood, Light::Day, Light::Sunset, Light::Night};
    // Subjects with the daylight flag ignore the table's hour and step through all four. As 4 and
    // 6 differ, shot 6 has the view of shot 0 but at sunset.
    const Light light = subject.daylight ? Hours[static_cast<std::size_t>(shotIndex) % Hours.size()]
                                         : LightOf(mood, shot.light);
    Color tint;
    const Palette lit = Lit(mood, light, tint);
    SeededRandom random(seed);
    if (subject.underwater) {
        PaintSea(canvas, light, random);
        tint = tint * Color(0.7f, 0.92f, 1.0f);
    } else {
        SceneArtist::PaintBackdrop(canvas, lit, random);
    }

    // The model's seed is drawn after the background, so a change in how many values the sky or
    // sea takes also changes the model.
    VoxelModel model(random.Next());
    // Built with the plain mood, not the lit palette; the hour reaches the cubes later through the
    // tint, so it isn't applied twice.
    subject.build(model, mood, variant);
    const auto cells = model.Turned(shot.turns);

    // Frame the focus cubes: their outline on screen with a unit edge, then scale and centre it.
    float minX = std::numeric_limits<float>::max();
    // The bounds start inverted so that the first focus cube sets all four. At least one cube
    // needs the focus mark, because scale and position come from those alone; without it the edge
    // drops to its minimum of 2.
    float maxX = std::numeric_limits<float>::lowest();
    float minY = minX;
    float maxY = maxX;
    for (const auto& cell : cells) {
        if (!cell.focus) {
            continue;
        }
        const auto& v = cell.voxel;
        const auto sx = static_cast<float>(v.x - v.y);
        const float sy = static_cast<float>(v.x + v.y) * 0.5f - static_cast<float>(v.z);
        // With an edge of 1, a cube's outline reaches 1 to each side of its projected point and 2
        // below it: a cube at 0, 0, 0 covers x from -1 to 1 and y from 0 to 2. Cubes without focus
        // are still painted but may run out of the picture.
        minX = std::min(minX, sx - 1.0f);
        maxX = std::max(maxX, sx + 1.0f);
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy + 2.0f);
    }
    const auto width = static_cast<float>(canvas.Width());
    const auto height = static_cast<float>(canvas.Height());
    // The tighter of the two directions wins, so the subject fits in both height and width.
    const float fit = std::min(shot.framing * height / (maxY - minY),
                               shot.framing * width * 0.9f / (maxX - minX));
    // Small subjects would otherwise fill the picture with a few huge cubes.
    const int largest = canvas.Height() / (shot.framing > 0.85f ? 13 : 20);
    // A single cube in shot 0 at 1280 x 720 would fit with an edge of 237, but 720 / 20 limits it
    // to 36; a close-up may reach 54. Edges are even so that the half steps of the projection land
    // on whole pixels. The inner max keeps the upper limit from falling below the lower one on
    // tiny canvases, which clamp requires.
    const int edge = std::clamp(static_cast<int>(fit) / 2 * 2, 2, std::max(2, largest / 2 * 2));
    // Puts the middle of the focus bounds at the shot's horizontal position and slightly below
    // half the height. Rounding keeps the cubes on whole pixels.
    const engine::Vector2 origin{
        std::round(width * (0.5f + shot.shiftX) - (minX + maxX) * 0.5f * static_cast<float>(edge)),
        std::round(height * 0.54f - (minY + maxY) * 0.5f * static_cast<float>(edge))};

    std::vector<Voxel> voxels;
    voxels.reserve(cells.size());
    for (const auto& cell : cells) {
        Voxel voxel = cell.voxel;
        // Glowing cubes skip the tint, so they stay bright when the rest darkens.
        if (!voxel.glow) {
            voxel.color = voxel.color * tint;
        }
        voxels.push_back(voxel);
    }
    VoxelPainter::Paint(canvas, voxels, origin, edge);

    // The night flag also covers the Mood light of a night palette. Daylight scenes on land get no
    // halos.
    if (lit.night || subject.underwater || light == Light::Sunset) {
        // The cap matters in close-ups: at height 720 an edge of 54 would give a radius of 135,
        // which is cut to 72.
        const float radius = std::min(2.5f * static_cast<float>(edge), height / 10.0f);
        for (const auto& voxel : voxels) {
            if (voxel.glow) {
                const auto e = static_cast<float>(edge);
                // The same projection as in the framing, now in pixels; the added 1 moves from the
                // cube's top corner to the middle of its outline.
                PaintHalo(canvas, origin.x + static_cast<float>(voxel.x - voxel.y) * e,
                          origin.y + (static_cast<float>(voxel.x + voxel.y) * 0.5f -
                                      static_cast<float>(voxel.z) + 1.0f) *
                                         e,
                          radius, voxel.color);
            }
        }
    }
}

// ---- The flat interface pictures ----------------------------------------------------------------

void Bevel(PixelCanvas& canvas, int x, int y, int size, bool selected) {
    // Dark lines at the top and left and light ones at the bottom and right make the slot look
    // sunken. The white frame lies outside the slot, so the gap between slots must be at least
    // this wide or a neighbour painted later covers it.
    const int line = std::max(2, size / 16);
    canvas.FillRect(x, y, x + size, y + size, C(0x2B2F36));
    canvas.FillRect(x, y, x + size, y + line, C(0x15171B));
    canvas.FillRect(x, y, x + line, y + size, C(0x15171B));
    canvas.FillRect(x, y + size - line, x + size, y + size, C(0x4A515C));
    canvas.FillRect(x + size - line, y, x + size, y + size, C(0x4A515C));
    if (selected) {
        canvas.FillRect(x - line, y - line, x + size + line, y, Color::White());
        canvas.FillRect(x - line, y + size, x + size + line, y + size + line, Color::White());
        canvas.FillRect(x - line, y, x, y + size, Color::White());
        canvas.FillRect(x + size, y, x + size + line, y + size, Color::White());
    }
}

void Item(PixelCanvas& canvas, int x, int y, int size, SeededRandom& random) {
    static const std::array<Color, 8> blocks = {C(0x6DBE45), C(0x8C8C8C), C(0xB8864B), C(0xF5C518),
                                                C(0x4FD1E8), C(0xC0392B), C(0x5C4327), C(0xEDEDED)};
    const Color& colour = blocks[static_cast<std::size_t>(random.Between(0, 7))];
    // The cube is two edges wide and high, so starting one edge above the middle centres it. A
    // slot of 80 gives an edge of 16 and a cube of 32 pixels.
    const int edge = std::max(2, size / 5 / 2 * 2);
    VoxelPainter::Paint(canvas, {{0, 0, 0, colour}},
                        {static_cast<float>(x + size / 2), static_cast<float>(y + size / 2 - edge)},
                        edge);
    // About three items in ten get a wear bar: a dark track, then the remaining part over it,
    // green above 60% and yellow below.
    if (random.Chance(0.3f)) {
        const int bar = std::max(2, size / 14);
        const int left = x + size / 6;
        const int right = x + size - size / 6;
        const float worn = random.Range(0.3f, 1.0f);
        canvas.FillRect(left, y + size - size / 6, right, y + size - size / 6 + bar, C(0x111111));
        canvas.FillRect(left, y + size - size / 6,
                        left + static_cast<int>(worn * static_cast<float>(right - left)),
                        y + size - size / 6 + bar, worn > 0.6f ? C(0x66E04A) : C(0xF2C230));
    }
}

void Grid(PixelCanvas& canvas, int x, int y, int columns, int rows, int size, int gap, float filled,
          SeededRandom& random, int selected = -1) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int sx = x + column * (size + gap);
            const int sy = y + row * (size + gap);
            // Slots are counted row by row from 0, so the default of -1 selects none.
            Bevel(canvas, sx, sy, size, row * columns + column == selected);
            // A share of 1 fills every slot, because the random value stays below 1. Each item
            // takes further draws, so the contents of a slot depend on all slots before it.
            if (random.Chance(filled)) {
                Item(canvas, sx, sy, size, random);
            }
        }
    }
}

void Panel(PixelCanvas& canvas, int x0, int y0, int x1, int y1) {
    const int step = std::max(4, (y1 - y0) / 40);
    // Stepped corners, like the game's own frames.
    canvas.FillRect(x0 + step, y0, x1 - step, y1, C(0x1F2228), 0.96f);
    // The three body parts touch without overlapping, which keeps their slight transparency even;
    // only the corner squares stay open.
    canvas.FillRect(x0, y0 + step, x0 + step, y1 - step, C(0x1F2228), 0.96f);
    canvas.FillRect(x1 - step, y0 + step, x1, y1 - step, C(0x1F2228), 0.96f);
    canvas.FillRect(x0 + step, y0 + step, x1 - step, y0 + 2 * step, C(0x3A7BD5));
}

void PaintInterface(PixelCanvas& canvas, const Palette& mood, int shot, std::uint64_t seed) {
    SceneArtist::Paint(canvas, mood, seed);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), Color::Black(), 0.45f);
    // The scene above already uses the plain seed, so a changed one gives the slots a sequence of
    // their own.
    SeededRandom random(seed ^ 0x9e3779b97f4a7c15ull);
    const int w = canvas.Width();
    const int h = canvas.Height();
    switch (shot % 3) {
        case 0: {
            // At 1280 x 720 the slots are 80 with gaps of 10, the grid is 800 wide and starts at
            // 240, 200. The single row below begins at 500, 40 pixels under the third row, and the
            // panel ends at 610.
            const int size = h / 9;
            const int gap = size / 8;
            const int gridWidth = 9 * size + 8 * gap;
            const int x = (w - gridWidth) / 2;
            const int y = h / 2 - size * 2;
            Panel(canvas, x - size / 2, y - size, x + gridWidth + size / 2,
                  y + 4 * size + 5 * gap + size / 2);
            Grid(canvas, x, y, 9, 3, size, gap, 0.6f, random);
            Grid(canvas, x, y + 3 * (size + gap) + gap * 3, 9, 1, size, gap, 0.9f, random, 2);
            break;
        }
        case 1: {
            const int size = h / 8;
            const int gap = size / 8;
            const int x = w / 2 - 4 * size;
            const int y = h / 2 - size * 2;
            Panel(canvas, x - size, y - size, x + 8 * size, y + 4 * size);
            Grid(canvas, x, y, 3, 3, size, gap, 0.7f, random);
            // The arrow to the result slot.
            const int ax = x + 3 * (size + gap) + size / 3;
            // One and a half slots down, which is also the middle of the larger result slot, so
            // the arrow points at its centre.
            const int ay = y + size + size / 2;
            canvas.FillRect(ax, ay - size / 8, ax + size, ay + size / 8, C(0xCFD3DA));
            // The head is built from columns one pixel wide, each losing a pixel at the top and
            // bottom: for a slot of 90 they shrink from 60 pixels to 2.
            for (int i = 0; i < size / 3; ++i) {
                canvas.FillRect(ax + size + i, ay - size / 3 + i, ax + size + i + 1,
                                ay + size / 3 - i, C(0xCFD3DA));
            }
            Bevel(canvas, x + 5 * size + size / 2, y + size - gap, size + 2 * gap, true);
            Item(canvas, x + 5 * size + size / 2, y + size - gap, size + 2 * gap, random);
            break;
        }
        default: {
            // Fewer but larger slots, 144 pixels at height 720, placed an eighth of the height
            // above the bottom edge.
            const int size = h / 5;
            const int gap = size / 10;
            const int x = (w - (5 * size + 4 * gap)) / 2;
            const int y = h - size - h / 8;
            Grid(canvas, x, y, 5, 1, size, gap, 1.0f, random, 1);
            // Hearts and hunger above the hotbar.
            const int heart = size / 4;
            // Eight squares a third of their width apart, the last two dark as if used up.
            for (int i = 0; i < 8; ++i) {
                const int hx = x + i * (heart + heart / 3);
                canvas.FillRect(hx, y - heart * 2, hx + heart, y - heart,
                                i < 6 ? C(0xE53935) : C(0x3A2020));
            }
            break;
        }
    }
}

}  // namespace

void ShotArtist::Paint(PixelCanvas& canvas, const Palette& mood, const Subject& subject, int shot,
                       std::uint64_t seed) {
    // A missing build function is a valid choice, not an error: it selects the interface pictures.
    if (subject.build == nullptr) {
        PaintInterface(canvas, mood, shot, seed);
    } else {
        PaintModel(canvas, mood, subject, shot, seed);
    }
    // Comes last so that it darkens cubes, halos and panels along with the background.
    SceneArtist::PaintVignette(canvas);
}

}  // namespace content
