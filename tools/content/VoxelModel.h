#pragma once
// A voxel scene being built cell by cell: a later cube in a cell replaces the earlier one, every
// cube gets a slight seeded tint, and the cubes marked as focus give the box a camera frames.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "tools/content/SeededRandom.h"
#include "tools/content/VoxelPainter.h"

namespace content {

class VoxelModel {
public:
    explicit VoxelModel(std::uint64_t seed) : _random(seed) {}

    SeededRandom& Random() { return _random; }

    // Cubes added while focus is off (ground, backdrop) do not count for the framing.
    void SetFocus(bool focus) { _focus = focus; }
    // Cubes added while cutaway is on are walls: a camera leaves out those on its side of the
    // model so they never hide the inside.
    void SetCutaway(bool cutaway) { _cutaway = cutaway; }

    void Put(int x, int y, int z, const engine::Color& color, bool glow = false);
    // Every cell of the inclusive box, in any corner order.
    void Box(int x0, int y0, int z0, int x1, int y1, int z1, const engine::Color& color,
             bool glow = false);
    void Erase(int x, int y, int z);
    bool Has(int x, int y, int z) const { return _cells.count({x, y, z}) != 0; }

    struct Cell {
        Voxel voxel;
        bool focus = false;
        bool cutaway = false;
    };
    // Every cube, turned `quarterTurns` times by 90 degrees about the vertical axis through the
    // model's origin (build models around it), with the cutaway walls nearest the viewer left out.
    std::vector<Cell> Turned(int quarterTurns) const;

private:
    SeededRandom _random;
    bool _focus = true;
    bool _cutaway = false;
    std::map<std::tuple<int, int, int>, Cell> _cells;
};

}  // namespace content
