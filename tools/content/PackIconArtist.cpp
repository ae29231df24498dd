/*
 * Fills the canvas with a sky gradient row by row, builds a short list of voxels and hands it to
 * VoxelPainter at the canvas centre. The random draws run in a fixed order, corner x, corner y,
 * then the optional fourth level, so reordering them changes the icon a seed gives.
 */
#include "tools/content/PackIconArtist.h"

#include <algorithm>

#include "tools/content/SeededRandom.h"
#include "tools/content/VoxelPainter.h"

namespace content {

void PackIconArtist::Paint(PixelCanvas& canvas, const Palette& palette, std::uint64_t seed) {
    SeededRandom random(seed);
    for (int y = 0; y < canvas.Height(); ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(canvas.Height());
        canvas.FillRect(0, y, canvas.Width(), y + 1, Mix(palette.skyTop, palette.skyBottom, t));
    }

    // A 2x2 grass-topped base with one landmark block on a random corner.
    std::vector<Voxel> voxels;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            voxels.push_back({x, y, 0, palette.dirt});
            voxels.push_back({x, y, 1, palette.grass});
        }
    }
    const int cornerX = random.Between(0, 1);
    const int cornerY = random.Between(0, 1);
    voxels.push_back({cornerX, cornerY, 2, palette.accentLight});
    if (random.Chance(0.5f)) {
        voxels.push_back({cornerX, cornerY, 3, palette.accentDark});
    }

    const int side = std::min(canvas.Width(), canvas.Height());
    // Rounds a seventh of the side down to an even number, at least 2: a side of 64 gives 9, then
    // 8.
    const int edge = std::max(2, side / 7 / 2 * 2);
    // The tallest stack spans three edges above and three below the origin.
    const engine::Vector2 origin{static_cast<float>(canvas.Width() / 2),
                                 static_cast<float>(canvas.Height() / 2)};
    VoxelPainter::Paint(canvas, std::move(voxels), origin, edge);
}

}  // namespace content
