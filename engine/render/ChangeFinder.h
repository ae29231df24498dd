#pragma once
// Compares two frames' primitives to find what must be drawn again. A primitive is known by a hash
// of everything that decides its pixels (geometry, colour, picture and its version, text, clip)
// and by the pixels it may touch. Keeps its working buffers from frame to frame. Main thread
// only.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/DirtyRegion.h"
#include "engine/render/PixelRect.h"

namespace engine {

struct PrimitiveSignature {
    std::uint64_t hash = 0;
    PixelRect bounds;
    bool operator==(const PrimitiveSignature&) const = default;
};

class ChangeFinder {
public:
    // Adds to `dirty` the bounds of every primitive that is in one frame and not in the other, and
    // of the fewest unchanged ones whose place in the drawing order must count as changed (those
    // outside the longest run kept in the same order), so that drawing the region again in `now`'s
    // order gives exactly the frame a full redraw would.
    void AddChanges(std::span<const PrimitiveSignature> before,
                    std::span<const PrimitiveSignature> now, DirtyRegion& dirty);

private:
    void Match(std::span<const PrimitiveSignature> before, std::span<const PrimitiveSignature> now);
    void KeepLongestOrderedRun();

    std::vector<std::pair<std::uint64_t, int>> _byHash;
    std::vector<int> _matches;  // per primitive of `now`: its index in `before`, or -1
    std::vector<bool> _beforeMatched;
    std::vector<int> _tails;
    std::vector<int> _previous;
    std::vector<bool> _kept;
};

}  // namespace engine
