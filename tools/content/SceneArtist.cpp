/*
 * Builds a picture from back to front: sky, stars at night, sun, clouds, ridges, block island,
 * fireflies at night and finally darkened corners. Layers paint over the earlier ones, so the
 * order of the calls is the order of depth. One random sequence is handed through the layers by
 * reference, so adding, removing or moving a draw shifts the values that later layers get. Sizes
 * derive from the canvas height, and small details have a minimum in pixels so that they survive
 * on small canvases.
 */
#include "tools/content/SceneArtist.h"

#include <algorithm>
#include <cmath>

#include "tools/content/SeededRandom.h"
#include "tools/content/VoxelIsland.h"
#include "tools/content/VoxelPainter.h"

namespace content {

namespace {

using engine::Color;

struct Sun {
    float x;
    float y;
    float size;
};

// Replaces every pixel, so nothing the canvas held before shows through. The power of 0.8 speeds
// up the start of the gradient: halfway down, t is already about 0.57. The glow mixes in 45% of
// the sun colour at its centre and about 17% at a distance of 0.3 heights.
void PaintSky(PixelCanvas& canvas, const Palette& palette, const Sun& sun) {
    const auto height = static_cast<float>(canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
        const float t = std::pow(static_cast<float>(y) / height, 0.8f);
        const Color base = Mix(palette.skyTop, palette.skyBottom, t);
        for (int x = 0; x < canvas.Width(); ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) - sun.x, static_cast<float>(y) - sun.y);
            const float glow = 0.45f * std::exp(-distance / (0.3f * height));
            canvas.Blend(x, y, Mix(base, palette.sun, glow));
        }
    }
}

void PaintStars(PixelCanvas& canvas, const Palette& palette, SeededRandom& random) {
    const int size = std::max(2, canvas.Height() / 270);
    // The number follows the area: 1280 x 720 gives 263 stars.
    const int count = canvas.Width() * canvas.Height() / 3500;
    for (int i = 0; i < count; ++i) {
        const int x = random.Between(0, canvas.Width() - 1);
        const int y = random.Between(0, canvas.Height() * 3 / 5);
        canvas.FillRect(x, y, x + size, y + size, Mix(palette.sun, Color::White(), 0.5f),
                        random.Range(0.35f, 0.95f));
    }
}

void PaintSun(PixelCanvas& canvas, const Palette& palette, const Sun& sun) {
    // Square, like the game's own sun and moon, with two soft square halos.
    const float layers[][2] = {{2.4f, 0.08f}, {1.6f, 0.16f}, {1.0f, 1.0f}};
    // Largest first, because the last layer is opaque and has to cover the middle of both halos.
    for (const auto& [scale, alpha] : layers) {
        const float half = sun.size * scale * 0.5f;
        canvas.FillRect(static_cast<int>(sun.x - half), static_cast<int>(sun.y - half),
                        static_cast<int>(sun.x + half), static_cast<int>(sun.y + half), palette.sun,
                        alpha);
    }
}

void PaintClouds(PixelCanvas& canvas, const Palette& palette, SeededRandom& random) {
    const int unit = std::max(4, canvas.Height() / 45);
    const int clouds = random.Between(3, 6);
    const Color colour =
        palette.night ? Mix(palette.skyBottom, Color::White(), 0.3f) : Color::White();
    const float alpha = palette.night ? 0.22f : 0.72f;
    for (int i = 0; i < clouds; ++i) {
        // A start up to four units left of the canvas lets the edge cut a cloud; the canvas clips
        // the rest.
        const int x = random.Between(-unit * 4, canvas.Width());
        const int y = random.Between(unit, canvas.Height() * 2 / 5);
        const int width = unit * random.Between(5, 12);
        canvas.FillRect(x, y, x + width, y + unit, colour, alpha);
        const int inset = unit * random.Between(1, 3);
        // The upper tier ends where the lower one begins, so the two translucent tiers of a cloud
        // don't blend over each other. A width of 5 units with an inset of 3 leaves an empty
        // range, and that cloud stays a single slab.
        canvas.FillRect(x + inset, y - unit, x + width - inset, y, colour, alpha);
    }
}

// Paints three layers from far to near, each filled down to the bottom so that the next can cover
// it. Nearer layers get larger blocks, a lower baseline and flatter waves; at height 720 the
// blocks are 11, 18 and 24 pixels.
void PaintRidges(PixelCanvas& canvas, const Palette& palette, SeededRandom& random) {
    const auto height = static_cast<float>(canvas.Height());
    for (int layer = 0; layer < 3; ++layer) {
        const float nearness = static_cast<float>(layer) / 2.0f;
        const int block =
            std::max(4, static_cast<int>(height * (0.016f + 0.009f * static_cast<float>(layer))));
        const float baseline = height * (0.5f + 0.11f * static_cast<float>(layer));
        const float amplitude = height * (0.13f - 0.025f * static_cast<float>(layer));
        // Braces evaluate the three draws from left to right, which keeps the picture of a seed
        // the same on every compiler.
        const float phases[3] = {random.Range(0, 6.28f), random.Range(0, 6.28f),
                                 random.Range(0, 6.28f)};
        // Divided by the height, not the width, so a wider canvas shows more hills instead of
        // stretched ones.
        const float frequency = random.Range(0.8f, 1.6f) / height;
        const Color body = Mix(Mix(palette.ridgeFar, palette.ridgeNear, nearness),
                               palette.skyBottom, 0.45f * (1.0f - nearness));
        const Color cap = Mix(body, layer == 2 ? palette.grass : Color::White(), 0.2f);
        for (int column = 0; column * block < canvas.Width(); ++column) {
            const float x = static_cast<float>(column * block);
            // The weights sum to 1, so the ridge stays within one amplitude of its baseline.
            const float wave = 0.6f * std::sin(x * frequency * 6.0f + phases[0]) +
                               0.3f * std::sin(x * frequency * 14.0f + phases[1]) +
                               0.1f * std::sin(x * frequency * 31.0f + phases[2]);
            // Snapping to whole blocks makes the steps. A positive wave raises the ridge because y
            // points down.
            const int top =
                static_cast<int>((baseline - amplitude * wave) / static_cast<float>(block)) * block;
            for (int y = std::max(top, 0); y < canvas.Height(); ++y) {
                const float shade = 1.0f - 0.25f * static_cast<float>(y - top) / height;
                const Color colour = y < top + block ? cap : Scaled(body, shade);
                for (int px = column * block; px < std::min((column + 1) * block, canvas.Width());
                     ++px) {
                    canvas.Blend(px, y, colour);
                }
            }
        }
    }
}

void PaintFireflies(PixelCanvas& canvas, const Palette& palette, SeededRandom& random) {
    const int size = std::max(2, canvas.Height() / 180);
    for (int i = 0; i < 24; ++i) {
        const int x = random.Between(0, canvas.Width() - 1);
        const int y = random.Between(canvas.Height() / 3, canvas.Height() - 1);
        canvas.FillRect(x - size, y - size, x + 2 * size, y + 2 * size, palette.accentLight, 0.15f);
        canvas.FillRect(x, y, x + size, y + size, palette.accentLight, 0.9f);
    }
}

}  // namespace

void SceneArtist::PaintVignette(PixelCanvas& canvas) {
    const float cx = static_cast<float>(canvas.Width()) * 0.5f;
    const float cy = static_cast<float>(canvas.Height()) * 0.5f;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            // Offsets are scaled so that each edge lies at 1: the centre stays as it is, the
            // middle of an edge darkens by 16% and a corner by 32%.
            const float dx = (static_cast<float>(x) - cx) / cx;
            const float dy = (static_cast<float>(y) - cy) / cy;
            const float darkness = 0.32f * std::clamp((dx * dx + dy * dy) * 0.5f, 0.0f, 1.0f);
            canvas.Blend(x, y, Color::Black(), darkness);
        }
    }
}

void SceneArtist::PaintBackdrop(PixelCanvas& canvas, const Palette& palette, SeededRandom& random) {
    const auto width = static_cast<float>(canvas.Width());
    const auto height = static_cast<float>(canvas.Height());
    const Sun sun{random.Range(0.1f, 0.9f) * width, random.Range(0.12f, 0.32f) * height,
                  height * random.Range(0.08f, 0.12f)};
    PaintSky(canvas, palette, sun);
    // Stars take draws from the shared sequence, so one seed gives different clouds and ridges
    // under a night palette than under a day palette.
    if (palette.night) {
        PaintStars(canvas, palette, random);
    }
    PaintSun(canvas, palette, sun);
    PaintClouds(canvas, palette, random);
    PaintRidges(canvas, palette, random);
}

void SceneArtist::Paint(PixelCanvas& canvas, const Palette& palette, std::uint64_t seed) {
    SeededRandom random(seed);
    const auto width = static_cast<float>(canvas.Width());
    const auto height = static_cast<float>(canvas.Height());
    PaintBackdrop(canvas, palette, random);

    // Rounded down to an even number so that half an edge is a whole pixel: at height 720 a factor
    // of 0.045 gives 32.4, then 32.
    const int edge = std::max(4, static_cast<int>(height * random.Range(0.04f, 0.05f)) / 2 * 2);
    const int radius = random.Between(4, 6);
    const engine::Vector2 origin{std::round(width * random.Range(0.32f, 0.68f)),
                                 std::round(height * random.Range(0.46f, 0.52f))};
    VoxelPainter::Paint(canvas, VoxelIsland::Build(palette, random, radius), origin, edge);

    if (palette.night) {
        PaintFireflies(canvas, palette, random);
    }
    PaintVignette(canvas);
}

}  // namespace content
