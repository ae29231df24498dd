#pragma once
// The parts of the target that must be drawn again this frame. Added rectangles are rounded out to
// whole tiles, so however many changes a frame has, the region stays a handful of rectangles and
// the bookkeeping stays cheap. Pure value type.

#include <cstdint>
#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {

class DirtyRegion {
public:
    static constexpr int TileSize = 32;

    // Forgets everything; the target is `width` x `height` pixels.
    void Reset(int width, int height);
    // Parts outside the target are ignored.
    void Add(const PixelRect& rect);
    void AddAll();

    bool IsEmpty() const { return _dirtyTiles == 0; }
    bool IsAll() const { return _dirtyTiles == _tiles.size() && !_tiles.empty(); }
    // Disjoint rectangles covering the region, clipped to the target: runs of tiles along each
    // row, merged with the runs below that span the same columns.
    std::vector<PixelRect> Rects() const;

private:
    PixelRect TileSpan(int column, int row, int columnEnd, int rowEnd) const;

    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint8_t> _tiles;
    std::size_t _dirtyTiles = 0;
};

}  // namespace engine
