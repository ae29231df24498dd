#pragma once
// A floating block island in the add-on's palette: grass over dirt over a tapering stone root,
// with a few trees and one landmark (tower, house or crystal) on top.

#include <vector>

#include "tools/content/Palette.h"
#include "tools/content/SeededRandom.h"
#include "tools/content/VoxelPainter.h"

namespace content {

class VoxelIsland {
public:
    // radius in cubes (3 or more); the island is centred on cube (0, 0).
    static std::vector<Voxel> Build(const Palette& palette, SeededRandom& random, int radius);
};

}  // namespace content
