/*
 * Draws cubes back to front, so nearer ones paint over those they hide, with three flat-shaded
 * faces per cube and no depth buffer.
 */
#include "tools/content/VoxelPainter.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "tools/content/Palette.h"

namespace content {

void VoxelPainter::Paint(PixelCanvas& canvas, std::vector<Voxel> voxels, engine::Vector2 origin,
                         int edge) {
    // Cubes further along (x + y + z) are nearer the viewer; equal sums never overlap.
    std::sort(voxels.begin(), voxels.end(), [](const Voxel& a, const Voxel& b) {
        // With the sum equal, z and then x settle the order, which fixes y too, so distinct cells
        // paint in the same order however they arrive.
        return std::make_tuple(a.x + a.y + a.z, a.z, a.x) <
               std::make_tuple(b.x + b.y + b.z, b.z, b.x);
    });
    const auto a = static_cast<float>(edge);
    for (const auto& voxel : voxels) {
        // With edge 8 and origin (100, 50), cube (1, 0, 0) lands at (108, 54). Cube (1, 1, 1)
        // lands exactly on (0, 0, 0), so it must be painted later.
        const float x0 = origin.x + static_cast<float>(voxel.x - voxel.y) * a;
        const float y0 = origin.y + static_cast<float>(voxel.x + voxel.y) * a * 0.5f -
                         static_cast<float>(voxel.z) * a;
        // All three faces meet at (x0, y0 + a); together they span 2a by 2a pixels.
        const std::array<engine::Vector2, 4> top = {
            {{x0, y0}, {x0 + a, y0 + a * 0.5f}, {x0, y0 + a}, {x0 - a, y0 + a * 0.5f}}};
        const std::array<engine::Vector2, 4> left = {
            {{x0 - a, y0 + a * 0.5f}, {x0, y0 + a}, {x0, y0 + 2 * a}, {x0 - a, y0 + 1.5f * a}}};
        const std::array<engine::Vector2, 4> right = {
            {{x0, y0 + a}, {x0 + a, y0 + a * 0.5f}, {x0 + a, y0 + 1.5f * a}, {x0, y0 + 2 * a}}};
        canvas.FillConvex(left, Scaled(voxel.color, voxel.glow ? 0.94f : 0.8f));
        canvas.FillConvex(right, Scaled(voxel.color, voxel.glow ? 0.86f : 0.62f));
        canvas.FillConvex(top, Scaled(voxel.color, 1.06f));
    }
}

}  // namespace content
