#pragma once
// Paints unit cubes in the classic 2:1 isometric view: lit top, half-lit left, shaded right face.

#include <vector>

#include "engine/core/Math.h"
#include "tools/content/PixelCanvas.h"

namespace content {

struct Voxel {
    int x = 0;
    int y = 0;
    int z = 0;  // up
    engine::Color color;
    bool glow = false;  // gives off light: barely shaded, and haloed in night pictures
};

class VoxelPainter {
public:
    // origin is where the top corner of cube (0, 0, 0) lands; edge is half a cube's width in
    // pixels (even numbers keep the 2:1 edges crisp). Cubes may come in any order.
    static void Paint(PixelCanvas& canvas, std::vector<Voxel> voxels, engine::Vector2 origin,
                      int edge);
};

}  // namespace content
