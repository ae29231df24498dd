/*
 * Collects coloured cubes by position, then hands out copies turned about the vertical axis,
 * leaving the stored cells unchanged.
 */
#include "tools/content/VoxelModel.h"

#include <algorithm>
#include <utility>

#include "tools/content/Palette.h"

namespace content {

void VoxelModel::Put(int x, int y, int z, const engine::Color& color, bool glow) {
    // Only cubes without glow draw a random tint, so inserting or reordering them shifts later
    // tints.
    const float tint = glow ? 1.0f : _random.Range(0.95f, 1.04f);
    // A later cube at the same position replaces the earlier one, focus and cutaway marks
    // included.
    _cells[{x, y, z}] = {{x, y, z, Scaled(color, tint), glow}, _focus, _cutaway};
}

void VoxelModel::Box(int x0, int y0, int z0, int x1, int y1, int z1, const engine::Color& color,
                     bool glow) {
    // Corners are inclusive and may come in either order.
    for (int z = std::min(z0, z1); z <= std::max(z0, z1); ++z) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
                Put(x, y, z, color, glow);
            }
        }
    }
}

void VoxelModel::Erase(int x, int y, int z) {
    _cells.erase({x, y, z});
}

std::vector<VoxelModel::Cell> VoxelModel::Turned(int quarterTurns) const {
    std::vector<Cell> cells;
    cells.reserve(_cells.size());
    for (const auto& [key, source] : _cells) {
        Cell cell = source;
        int x = cell.voxel.x;
        int y = cell.voxel.y;
        // Negative turns wrap: -1 becomes 3.
        for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
            // Each pass maps (x, y) to (-y, x): (2, 1) becomes (-1, 2).
            x = std::exchange(y, x);
            x = -x;
        }
        // The viewer looks from +x +y: walls on that side would stand between it and the inside.
        if (cell.cutaway && x + y > 0) {
            // Tested on turned coordinates, so the walls dropped change with the view.
            continue;
        }
        cell.voxel.x = x;
        cell.voxel.y = y;
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace content
