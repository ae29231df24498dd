/*
 * Tracks dirty pixels as a grid of tile flags and turns the grid back into rectangles. Reset sizes
 * the grid and must come before Add, which otherwise sees a target of zero size and ignores
 * everything. `_dirtyTiles` always equals the number of set flags, which is what makes IsEmpty and
 * IsAll simple comparisons.
 */
#include "engine/render/DirtyRegion.h"

#include <algorithm>

namespace engine {

void DirtyRegion::Reset(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    // Rounds up so a partial tile at the edge gets a flag: 100 pixels give 4 columns, the last
    // covering 4 pixels.
    _columns = (_width + TileSize - 1) / TileSize;
    _rows = (_height + TileSize - 1) / TileSize;
    _tiles.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0);
    _dirtyTiles = 0;
}

void DirtyRegion::Add(const PixelRect& rect) {
    // Clipping first keeps the tile indices inside the grid and the coordinates non-negative, so
    // the divisions below round down.
    const PixelRect inside = PixelRect::Intersection(rect, {0, 0, _width, _height});
    if (inside.IsEmpty()) {
        return;
    }
    // The ends are exclusive and rounded up: x 30 with width 4 ends at 34 and marks columns 0 and
    // 1.
    const int columnEnd = (inside.Right() + TileSize - 1) / TileSize;
    const int rowEnd = (inside.Bottom() + TileSize - 1) / TileSize;
    for (int row = inside.y / TileSize; row < rowEnd; ++row) {
        std::uint8_t* tile = &_tiles[static_cast<std::size_t>(row) * _columns];
        for (int column = inside.x / TileSize; column < columnEnd; ++column) {
            // Only a tile that was clean is counted, so overlapping rectangles do not inflate
            // `_dirtyTiles`.
            if (!tile[column]) {
                tile[column] = 1;
                ++_dirtyTiles;
            }
        }
    }
}

void DirtyRegion::AddAll() {
    std::fill(_tiles.begin(), _tiles.end(), std::uint8_t{1});
    _dirtyTiles = _tiles.size();
}

PixelRect DirtyRegion::TileSpan(int column, int row, int columnEnd, int rowEnd) const {
    const int x = column * TileSize;
    const int y = row * TileSize;
    // Trims the last tile to the target: at width 100, columns 3 to 4 give x 96 and width 4.
    return {x, y, std::min(columnEnd * TileSize, _width) - x,
            std::min(rowEnd * TileSize, _height) - y};
}

std::vector<PixelRect> DirtyRegion::Rects() const {
    struct Band {
        int columnBegin;
        int columnEnd;
        int rowBegin;
    };
    std::vector<PixelRect> rects;
    if (IsEmpty()) {
        return rects;
    }
    std::vector<Band> open;
    std::vector<Band> next;
    // The extra pass at `_rows` finds no runs, so it closes the bands that reach the bottom row.
    for (int row = 0; row <= _rows; ++row) {
        next.clear();
        std::size_t matched = 0;
        int column = 0;
        while (row < _rows && column < _columns) {
            const std::uint8_t* tiles = &_tiles[static_cast<std::size_t>(row) * _columns];
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const int begin = column;
            while (column < _columns && tiles[column]) {
                ++column;
            }
            // Bands are found left to right in both rows, so matching ones come in order.
            while (matched < open.size() && open[matched].columnBegin < begin) {
                ++matched;
            }
            // A band grows only when both edges agree; a run of another width starts a new band
            // and leaves the old one to be closed below.
            if (matched < open.size() && open[matched].columnBegin == begin &&
                open[matched].columnEnd == column) {
                next.push_back(open[matched]);
                open[matched].columnEnd = -1;  // carried on, not closed
            } else {
                next.push_back({begin, column, row});
            }
        }
        for (const Band& band : open) {
            if (band.columnEnd >= 0) {
                rects.push_back(TileSpan(band.columnBegin, band.rowBegin, band.columnEnd, row));
            }
        }
        open.swap(next);
    }
    return rects;
}

}  // namespace engine
