/*
 * Builds the island as a flat list of coloured cubes. The ground goes first and records the height
 * of each column; the landmark and then the trees look for free cells on it, stand on the recorded
 * height and claim the space around them. All choices draw from the caller's generator in
 * sequence, so adding, removing or reordering a draw changes what is built after it.
 */
#include "tools/content/VoxelIsland.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace content {

namespace {

using engine::Color;

class IslandBuilder {
public:
    IslandBuilder(const Palette& palette, SeededRandom& random)
        : _palette(palette), _random(random) {}

    // Takes one draw per cube for a slight brightness variation, so the number of cubes placed
    // also moves the random sequence on for later steps.
    void Add(int x, int y, int z, const Color& color) {
        _voxels.push_back({x, y, z, Scaled(color, _random.Range(0.94f, 1.05f))});
    }

    // Walks the bounding square and keeps the columns inside a three-lobed rim. The sine moves the
    // rim between 0.72 and 1.0 of the radius, so radius 10 gives 7.2 to 10 cubes, and the wobble
    // turns the lobes.
    void Ground(int radius) {
        const float wobble = _random.Range(0.0f, 6.28f);
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                const float angle = std::atan2(static_cast<float>(y), static_cast<float>(x));
                const float edge =
                    static_cast<float>(radius) * (0.86f + 0.14f * std::sin(angle * 3.0f + wobble));
                const float distance = std::hypot(static_cast<float>(x), static_cast<float>(y));
                if (distance > edge) {
                    continue;
                }
                // Runs from 1 at the centre to 0 at the rim and drives both the height and the
                // depth of the column.
                const float inner = 1.0f - distance / edge;
                // Gives 2 at the centre (1.6 to 2.2 before rounding) and 0 or 1 at the rim.
                const int surface =
                    static_cast<int>(std::lround(inner * 1.6f + _random.Range(0, 0.6f)));
                // Squaring makes the root taper quickly: with radius 10 the depth is 10 at the
                // centre, 3 halfway out and 1 at the rim.
                const int depth = 1 + static_cast<int>(std::lround(
                                          inner * inner * static_cast<float>(radius) * 0.9f));
                for (int z = -depth; z <= surface; ++z) {
                    const Color& material = z == surface       ? _palette.grass
                                            : z >= surface - 1 ? _palette.dirt
                                                               : _palette.stone;
                    // Cubes below level 0 darken with depth: z = -5 gives a factor of 0.7.
                    Add(x, y, z,
                        Scaled(material, z < 0 ? 1.0f + 0.06f * static_cast<float>(z) : 1.0f));
                }
                _surface[{x, y}] = surface;
            }
        }
    }

    // A free top cell at least `margin` cubes inside the rim, or none after a few tries.
    bool FreeCell(int radius, int margin, std::pair<int, int>& cell) {
        // The margin narrows the square the draws come from; the surface lookup then rejects cells
        // without ground. The diagonal neighbour is the far corner of a 2x2 footprint. On failure
        // `cell` keeps its old value.
        for (int attempt = 0; attempt < 24; ++attempt) {
            const int x = _random.Between(-radius + margin, radius - margin);
            const int y = _random.Between(-radius + margin, radius - margin);
            if (_surface.count({x, y}) != 0 && _used.count({x, y}) == 0 &&
                _surface.count({x + 1, y + 1}) != 0) {
                cell = {x, y};
                return true;
            }
        }
        return false;
    }

    // Marks a size x size footprint plus a ring one cell wide: size 2 at (4, 4) covers 3 to 6 on
    // both axes. Cells without ground may be marked too, as the set is only used to turn down
    // candidates.
    void Claim(int x, int y, int size) {
        for (int dy = -1; dy <= size; ++dy) {
            for (int dx = -1; dx <= size; ++dx) {
                _used.insert({x + dx, y + dy});
            }
        }
    }

    int SurfaceAt(int x, int y) const {
        const auto found = _surface.find({x, y});
        return found == _surface.end() ? 0 : found->second;
    }

    void Tree(int x, int y) {
        // The surface level is taken by the grass cube, so building starts one above it.
        const int base = SurfaceAt(x, y) + 1;
        const int trunk = _random.Between(2, 3);
        for (int z = 0; z < trunk; ++z) {
            Add(x, y, base + z, Scaled(_palette.dirt, 0.7f));
        }
        const int crown = base + trunk;
        for (int dz = 0; dz < 2; ++dz) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    Add(x + dx, y + dy, crown + dz, _palette.leaves);
                }
            }
        }
        Add(x, y, crown + 2, _palette.leaves);
        // The crown reaches one cell beyond the trunk on each side, so the claim starts at its
        // corner rather than at the trunk.
        Claim(x - 1, y - 1, 3);
    }

    void Tower(int x, int y) {
        const int base = SurfaceAt(x, y) + 1;
        const int height = _random.Between(3, 5);
        for (int z = 0; z < height; ++z) {
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    // The third course is dark; with heights of 3 to 5 that makes exactly one
                    // band.
                    Add(x + dx, y + dy, base + z,
                        z % 3 == 2 ? _palette.accentDark : _palette.accentLight);
                }
            }
        }
        Add(x, y, base + height, _palette.accentDark);
        Add(x + 1, y + 1, base + height, _palette.accentDark);
        Claim(x, y, 2);
    }

    void House(int x, int y) {
        const int base = SurfaceAt(x, y) + 1;
        for (int dy = 0; dy < 3; ++dy) {
            for (int dx = 0; dx < 3; ++dx) {
                for (int z = 0; z < 2; ++z) {
                    Add(x + dx, y + dy, base + z, _palette.accentLight);
                }
                Add(x + dx, y + dy, base + 2, _palette.accentDark);
            }
        }
        Add(x + 1, y + 1, base + 3, _palette.accentDark);
        Claim(x, y, 3);
    }

    void Crystal(int x, int y) {
        const int base = SurfaceAt(x, y) + 1;
        const int height = _random.Between(3, 5);
        for (int z = 0; z < height; ++z) {
            Add(x, y, base + z, Mix(_palette.accentLight, Color::White(), 0.25f));
        }
        // The two side shards stand on +x and +y, the sides that face the viewer in VoxelPainter.
        Add(x + 1, y, base, _palette.accentLight);
        Add(x, y + 1, base, _palette.accentLight);
        Claim(x, y, 2);
    }

    // Empties the builder, so it has to be the last call.
    std::vector<Voxel> Take() { return std::move(_voxels); }

private:
    const Palette& _palette;
    SeededRandom& _random;
    std::vector<Voxel> _voxels;
    // Cell to the z of its top grass cube; a missing key means there is no ground.
    std::map<std::pair<int, int>, int> _surface;
    std::set<std::pair<int, int>> _used;
};

}  // namespace

std::vector<Voxel> VoxelIsland::Build(const Palette& palette, SeededRandom& random, int radius) {
    // Keeps the ranges in FreeCell valid: at radius 3 the landmark's margin of 2 leaves -1..1,
    // while radius 1 would give 1..-1.
    radius = std::max(radius, 3);
    IslandBuilder builder(palette, random);
    // Has to run first, since FreeCell accepts no cell until the surface is filled.
    builder.Ground(radius);
    std::pair<int, int> cell;
    if (builder.FreeCell(radius, 2, cell)) {
        switch (random.Between(0, 2)) {
            case 0:
                builder.Tower(cell.first, cell.second);
                break;
            case 1:
                builder.House(cell.first, cell.second);
                break;
            default:
                builder.Crystal(cell.first, cell.second);
                break;
        }
    }
    const int trees = random.Between(1, 3);
    // A tree that finds no cell is skipped, so fewer than `trees` may stand.
    for (int i = 0; i < trees; ++i) {
        if (builder.FreeCell(radius, 1, cell)) {
            builder.Tree(cell.first, cell.second);
        }
    }
    return builder.Take();
}

}  // namespace content
