#pragma once
// Compares two frames' primitives to find what must be drawn again. A primitive is known by a hash
// of everything that decides its pixels (geometry, colour, picture and its version, text, clip)
// and by the pixels it may touch. Pure functions.

#include <cstdint>
#include <span>

#include "engine/render/DirtyRegion.h"
#include "engine/render/PixelRect.h"

namespace engine {

struct PrimitiveSignature {
    std::uint64_t hash = 0;
    PixelRect bounds;
};

class ChangeFinder {
public:
    // Adds to `dirty` the bounds of every primitive that is in one frame and not in the other, and
    // of the fewest unchanged ones whose place in the drawing order must count as changed (those
    // outside the longest run kept in the same order), so that drawing the region again in `now`'s
    // order gives exactly the frame a full redraw would.
    static void AddChanges(std::span<const PrimitiveSignature> before,
                           std::span<const PrimitiveSignature> now, DirtyRegion& dirty);
};

}  // namespace engine
