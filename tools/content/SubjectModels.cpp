/*
 * Builds small voxel scenes, one function for a named subject, and offers them through a lookup
 * table. SubjectModels::Find turns a name into a table entry, whose build pointer then fills a
 * VoxelModel from a palette and a variant number; the variant shifts colours, poses and layouts.
 * Scene functions mostly lay the ground first, with its surface at z = 0 and objects standing from
 * z = 1, then add scenery and the main pieces through shared helpers. What passes between them is
 * state in the model: the focus flag, the cutaway flag and the random stream. Several helpers
 * leave focus switched on when they return, and later pieces often take over cells of earlier
 * ones, so the order of calls matters.
 */
#include "tools/content/SubjectModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace content {

namespace {

using engine::Color;

Color C(std::uint32_t rgb) {
    return Color::FromRgb(rgb);
}

// Wraps the index, so a variant past the end starts over: variant 7 with 5 items gives index 2. A
// negative value turns into a large unsigned one before the modulo and still lands in range. The
// result refers into the array passed in, so that array has to outlive any reference kept to it.
template <typename T, std::size_t N>
const T& Pick(const std::array<T, N>& items, int variant) {
    return items[static_cast<std::size_t>(variant) % N];
}

// ---- Shared pieces ------------------------------------------------------------------------------

// A solid patch of ground, -rx..rx by -ry..ry, top at z = 0 in `top`, dirt under it, then stone.
void Ground(VoxelModel& m, const Palette& p, int rx, int ry, const Color& top, int depth = 3) {
    // Focus is off while the ground goes in and is set to true at the end, not put back to what it
    // was. A scene that wants unfocused scenery after this call has to switch focus off again
    // itself.
    m.SetFocus(false);
    for (int z = -depth; z <= 0; ++z) {
        // With the default depth of 3 the layers are stone at -3 and -2, dirt at -1 and `top` at
        // 0. A depth of 1 leaves just the dirt and the top layer.
        const Color& colour = z == 0 ? top : z == -1 ? p.dirt : p.stone;
        m.Box(-rx, -ry, z, rx, ry, z, Scaled(colour, z < -1 ? 0.9f : 1.0f));
    }
    m.SetFocus(true);
}

// Single cubes on free ground cells (tufts, flowers, stones), left out of the framing.
void Scatter(VoxelModel& m, int rx, int ry, std::initializer_list<Color> colours, int count,
             int z = 1) {
    m.SetFocus(false);
    auto& random = m.Random();
    // `count` is the number of tries, not of cubes: a try whose cell is taken, has something right
    // above it or has nothing under it is dropped without a retry.
    for (int i = 0; i < count; ++i) {
        const int x = random.Between(-rx, rx);
        const int y = random.Between(-ry, ry);
        if (!m.Has(x, y, z) && !m.Has(x, y, z + 1) && m.Has(x, y, z - 1)) {
            // The colour is drawn after the cell has passed the test, so a dropped try uses two
            // random draws and a successful one three. Changing what stands on the ground
            // therefore shifts what later code gets from the same stream. `colours` must hold at
            // least one entry, since the index runs from 0 to size - 1.
            m.Put(x, y, z,
                  *(colours.begin() + random.Between(0, static_cast<int>(colours.size()) - 1)));
        }
    }
    m.SetFocus(true);
}

// The trunk fills `height` cells from z, and the crown starts in the topmost of them, so the
// leaves take that cell over. The tree ends at z + height - 1 + radius: height 3 and radius 2 from
// z = 1 put the last leaves at z = 5.
void Tree(VoxelModel& m, int x, int y, int z, const Color& trunk, const Color& leaves, int height,
          int radius) {
    m.Box(x, y, z, x, y, z + height - 1, trunk);
    const int crown = z + height - 1;
    for (int dz = 0; dz <= radius; ++dz) {
        // The crown tapers by one for each two layers, and its last layer has radius 1 whatever
        // the full radius is. Radius 3 gives 3, 3, 2, 1 from bottom to top.
        const int r = radius - (dz == radius ? radius - 1 : dz / 2);
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                // The layer shape is a diamond. The lowest layer gets one extra step, which fills
                // it out: with r = 1 it becomes a full 3 by 3 square.
                if (std::abs(dx) + std::abs(dy) <= r + (dz == 0 ? 1 : 0)) {
                    m.Put(x + dx, y + dy, crown + dz, leaves);
                }
            }
        }
    }
}

// A person one cube wide: legs, body, head.
void Figure(VoxelModel& m, int x, int y, int z, const Color& shirt, const Color& legs,
            const Color& head) {
    m.Put(x, y, z, legs);
    m.Put(x, y, z + 1, shirt);
    m.Put(x, y, z + 2, head);
}

// A lumpy cloud of cubes (smoke, steam, clouds) centred on the cell.
void Puff(VoxelModel& m, int x, int y, int z, int size, const Color& colour) {
    auto& random = m.Random();
    // The cloud has size / 2 layers, but at least one, so that sizes 1 to 3 still show up as a
    // single layer.
    for (int dz = 0; dz < std::max(1, size / 2); ++dz) {
        for (int dy = -size / 2; dy <= size / 2; ++dy) {
            for (int dx = -size; dx <= size; ++dx) {
                // The limit is drawn anew for each cell, which frays the edge by up to one cube.
                // The number of draws depends on the size alone: size 3 tests 1 layer of 3 by 7
                // cells and so takes 21 draws, however many cubes come out of it.
                if (std::abs(dx) + std::abs(dy) * 2 + dz * 2 <= size + random.Between(0, 1)) {
                    m.Put(x + dx, y + dy, z + dz, colour);
                }
            }
        }
    }
}

// Ties a character of a sprite row to a colour. Characters without an ink, such as the dots in the
// rows below, leave their cells as they were, so they act as transparent.
struct Ink {
    char key;
    Color colour;
    bool glow = false;
};

// Pixel art stood up as a one-cube-thick board in the x-z plane (or the y-z plane), each of its
// pixels `scale` cubes wide: the first row is the top.
void Sprite(VoxelModel& m, std::initializer_list<const char*> rows, std::initializer_list<Ink> inks,
            int x, int y, int z, bool alongY = false, int scale = 1) {
    // Rows are listed from the top down while z grows upwards, so the first row gets the highest
    // index and the last one rests on z. Twelve rows at scale 1 from z = 1 fill z = 1 to 12.
    int row = static_cast<int>(rows.size()) - 1;
    for (const char* line : rows) {
        // Each row is read up to its own terminator, so rows of unequal length are fine: the
        // missing columns on the right stay empty.
        for (int column = 0; line[column] != '\0'; ++column) {
            for (const Ink& ink : inks) {
                if (ink.key != line[column]) {
                    continue;
                }
                for (int a = 0; a < scale; ++a) {
                    for (int b = 0; b < scale; ++b) {
                        // A pixel covers scale by scale cubes: at scale 2, column 3 fills the
                        // offsets 6 and 7 along the board.
                        const int along = column * scale + a;
                        const int up = z + row * scale + b;
                        if (alongY) {
                            m.Put(x, y + along, up, ink.colour, ink.glow);
                        } else {
                            m.Put(x + along, y, up, ink.colour, ink.glow);
                        }
                    }
                }
            }
        }
        --row;
    }
}

// Walls along the four edges of a room; the camera drops the two on its side.
void Walls(VoxelModel& m, int r, int height, const Color& wall, const Color& trim) {
    // Both flags are set to fixed values at the end, focus on and cutaway off. Anything fixed to a
    // wall later needs cutaway switched on again around it, or it stays hanging in the air when
    // the camera drops that wall.
    m.SetFocus(false);
    m.SetCutaway(true);
    for (int z = 1; z <= height; ++z) {
        // The lowest course takes the trim colour and serves as a skirting board. The walls stand
        // in the cells at -r and r, which leaves -r + 1 to r - 1 free for the contents of the
        // room.
        const Color& colour = z == 1 ? trim : wall;
        m.Box(-r, -r, z, r, -r, z, colour);
        m.Box(-r, r, z, r, r, z, colour);
        m.Box(-r, -r, z, -r, r, z, colour);
        m.Box(r, -r, z, r, r, z, colour);
    }
    m.SetCutaway(false);
    m.SetFocus(true);
}

// ---- Vehicles -----------------------------------------------------------------------------------

// A car along +x (front at x + 5), three cubes wide from y.
void Car(VoxelModel& m, int x, int y, const Color& paint, bool sporty) {
    const Color glass = C(0x9FD8FF);
    const Color tyre = C(0x202024);
    m.Box(x, y, 1, x + 5, y + 2, 2, paint);
    // Tyres and lamps sit in cells of the body box, so they have to follow it.
    for (int wx : {x + 1, x + 4}) {
        m.Put(wx, y, 1, tyre);
        m.Put(wx, y + 2, 1, tyre);
    }
    m.Put(x + 5, y, 2, C(0xFFF4C0), true);
    m.Put(x + 5, y + 2, 2, C(0xFFF4C0), true);
    m.Put(x, y, 2, C(0xFF3030), true);
    m.Put(x, y + 2, 2, C(0xFF3030), true);
    // The sporty car stays one cube lower: its cabin ends at z = 3 with a single painted roof
    // cell, and it gets a spoiler at the back and a pale stripe on the bonnet between the
    // headlights. The plain car has a longer glass band at z = 3 and a full roof at z = 4.
    if (sporty) {
        m.Box(x + 2, y, 3, x + 3, y + 2, 3, glass);
        m.Put(x + 2, y + 1, 3, paint);
        m.Box(x, y, 3, x, y + 2, 3, C(0x26262C));
        m.Box(x + 4, y + 1, 2, x + 5, y + 1, 2, Mix(paint, Color::White(), 0.6f));
    } else {
        m.Box(x + 1, y, 3, x + 3, y + 2, 3, glass);
        m.Box(x + 1, y, 4, x + 3, y + 2, 4, paint);
    }
}

// Eight cubes long with the front at x + 7, facing the same way as Car. The cab takes the last
// three columns and the open bed the five before it.
void Truck(VoxelModel& m, int x, int y, const Color& paint) {
    const Color tyre = C(0x202024);
    m.Box(x, y, 1, x + 7, y + 2, 1, C(0x3A3A40));
    for (int wx : {x + 1, x + 2, x + 6}) {
        m.Put(wx, y, 1, tyre);
        m.Put(wx, y + 2, 1, tyre);
    }
    m.Box(x + 5, y, 2, x + 7, y + 2, 4, paint);
    // The windows replace cells on the faces of the cab: one box across the front and a separate
    // one for each side, so the middle of the cab stays paint.
    m.Box(x + 7, y, 3, x + 7, y + 2, 3, C(0x9FD8FF));
    m.Box(x + 5, y, 3, x + 6, y, 3, C(0x9FD8FF));
    m.Box(x + 5, y + 2, 3, x + 6, y + 2, 3, C(0x9FD8FF));
    m.Put(x + 7, y, 2, C(0xFFF4C0), true);
    m.Put(x + 7, y + 2, 2, C(0xFFF4C0), true);
    m.Box(x, y, 2, x + 4, y + 2, 2, Scaled(paint, 0.8f));
    m.Box(x, y, 3, x, y + 2, 3, Scaled(paint, 0.8f));
    m.Box(x + 1, y, 3, x + 2, y + 1, 4, C(0xA0703C));
}

void StreetRacers(VoxelModel& m, const Palette& p, int variant) {
    const int r = 10;
    Ground(m, p, r, 8, Mix(p.grass, C(0x1F2A44), 0.6f));
    // Ground left focus on, so it is switched off again here for the road, kerbs, lamps and stand.
    // The cars go in after it is back on, and they set the framing.
    m.SetFocus(false);
    m.Box(-r, -3, 0, r, 3, 0, C(0x34343C));
    for (int x = -r; x <= r; ++x) {
        // Halving before the parity test makes dashes of two cells and gaps of two: x = -10 and -9
        // are painted, -8 and -7 are not.
        if (((x + r) / 2) % 2 == 0) {
            m.Put(x, 0, 0, C(0xF2F2F2));
        }
        m.Put(x, -4, 0, (x + r) % 2 == 0 ? C(0xE53935) : C(0xFAFAFA));
        m.Put(x, 4, 0, (x + r) % 2 == 0 ? C(0xE53935) : C(0xFAFAFA));
    }
    for (int y = -3; y <= 3; ++y) {
        for (int x = 4; x <= 5; ++x) {
            // The test is against 0 because the sum can be negative, where an odd value leaves a
            // remainder of -1 and not 1.
            m.Put(x, y, 0, (x + y) % 2 == 0 ? C(0x111111) : C(0xFFFFFF));
        }
    }
    // Lamps and stand would hide the cars from their side.
    m.SetCutaway(true);
    for (int x = -9; x <= 9; x += 6) {
        m.Box(x, -6, 1, x, -6, 5, C(0x50545C));
        m.Put(x, -5, 5, C(0xFFF1B0), true);
    }
    Tree(m, -8, 7, 1, Scaled(p.dirt, 0.7f), p.leaves, 3, 1);
    Tree(m, 8, 7, 1, Scaled(p.dirt, 0.7f), p.leaves, 4, 1);
    for (int y = 6; y <= 8; ++y) {
        // The stand rises away from the road: y = 6 is one cube high, y = 7 two and y = 8 three.
        m.Box(-2, y, 1, 2, y, y - 5, C(0x9E9E9E));
    }
    m.SetCutaway(false);
    m.SetFocus(true);
    const std::array<Color, 5> paints = {C(0xE53935), C(0x1E88E5), C(0xFDD835), C(0x43A047),
                                         C(0xFB8C00)};
    // The layout goes round every 3 variants and the paints every 5, so a given pairing of the two
    // comes back after 15.
    switch (variant % 3) {
        case 0:
            Car(m, 0, -3, Pick(paints, variant), true);
            Car(m, -7, 1, Pick(paints, variant + 1), true);
            break;
        case 1:
            Truck(m, -3, -3, Pick(paints, variant + 3));
            Car(m, -8, 1, Pick(paints, variant + 2), false);
            break;
        default:
            Car(m, -2, -3, Pick(paints, variant), true);
            Car(m, -2, 1, Pick(paints, variant + 1), true);
            // This car ends at x = -4 and the one ahead in the same lane starts at -2, which
            // leaves a gap of one cell. Car is six cubes long, so moving either one closer makes
            // them touch.
            Car(m, -9, -3, Pick(paints, variant + 2), false);
            break;
    }
}

// `x` is the back of the cab, not of the whole engine: the tender reaches back to x - 5 and the
// front beam forward to x + 10.
void Locomotive(VoxelModel& m, int x, const Color& body) {
    const Color iron = C(0x2B2B30);
    m.Box(x, -1, 1, x + 9, 1, 1, iron);
    for (int wx : {x + 1, x + 3, x + 5, x + 7}) {
        m.Put(wx, -1, 1, C(0xB22222));
        m.Put(wx, 1, 1, C(0xB22222));
    }
    m.Box(x + 3, -1, 2, x + 8, 1, 3, body);
    // The third boiler layer is one cube wide above two layers of three, which rounds off the top.
    m.Box(x + 3, 0, 4, x + 8, 0, 4, body);
    // The brass ring goes in after the boiler because it lies in its cells.
    m.Box(x + 5, -1, 2, x + 5, 1, 3, C(0xD4AF37));
    m.Box(x + 9, -1, 2, x + 9, 1, 3, iron);
    m.Put(x + 9, 0, 4, C(0xFFF1B0), true);
    m.Box(x + 8, 0, 5, x + 8, 0, 6, iron);
    m.Put(x + 6, 0, 5, C(0xD4AF37));
    m.Box(x, -1, 2, x + 2, 1, 4, body);
    m.Put(x + 1, -1, 4, C(0xFFE08A), true);
    m.Put(x + 1, 1, 4, C(0xFFE08A), true);
    m.Box(x - 1, -1, 5, x + 2, 1, 5, iron);
    m.Box(x + 10, -1, 1, x + 10, 1, 1, C(0xB22222));
    // The smoke trails back and up from the chimney, larger and darker with distance, and stays
    // out of the framing so that it does not make the train look small. Focus must be on again
    // before the tender, which belongs to the subject.
    m.SetFocus(false);
    const Color smoke = C(0xE8E8EC);
    Puff(m, x + 7, 0, 7, 2, smoke);
    Puff(m, x + 4, 0, 9, 3, Scaled(smoke, 0.92f));
    Puff(m, x, 1, 11, 3, Scaled(smoke, 0.85f));
    m.SetFocus(true);
    // Tender with its coal.
    m.Box(x - 5, -1, 1, x - 1, 1, 1, iron);
    m.Box(x - 5, -1, 2, x - 1, 1, 3, Scaled(body, 0.8f));
    m.Box(x - 4, -1, 4, x - 2, 1, 4, C(0x1A1A1A));
}

void Coach(VoxelModel& m, int x, const Color& body, bool freight) {
    const Color iron = C(0x2B2B30);
    m.Box(x, -1, 1, x + 6, 1, 1, iron);
    for (int wx : {x + 1, x + 5}) {
        m.Put(wx, -1, 1, C(0x555555));
        m.Put(wx, 1, 1, C(0x555555));
    }
    // The tank wagon shares the frame and wheels with the passenger coach and leaves before the
    // body, windows and roof are added.
    if (freight) {
        // A tank wagon: a round tank on the frame.
        m.Box(x, -1, 2, x + 6, 1, 3, C(0x8A8F99));
        m.Box(x, 0, 4, x + 6, 0, 4, C(0x8A8F99));
        m.Put(x + 3, 0, 5, C(0x55595F));
        return;
    }
    m.Box(x, -1, 2, x + 6, 1, 4, body);
    // Steps of two leave a strip of wall between the windows, which sit at x + 1, x + 3 and x + 5
    // on both sides.
    for (int wx = x + 1; wx <= x + 5; wx += 2) {
        m.Put(wx, -1, 3, C(0xFFE08A), true);
        m.Put(wx, 1, 3, C(0xFFE08A), true);
    }
    m.Box(x, -1, 5, x + 6, 1, 5, C(0x4A4A50));
}

void SteamTrains(VoxelModel& m, const Palette& p, int variant) {
    const int r = 16;
    Ground(m, p, r, 7, p.grass);
    m.SetFocus(false);
    m.Box(-r, -2, 0, r, 2, 0, C(0x8A8278));
    // Sleepers lie on each second column of the ballast. The rails follow them so that they run
    // unbroken across, at y = -1 and 1, right under the wheels of Locomotive and Coach.
    for (int x = -r; x <= r; x += 2) {
        m.Box(x, -2, 0, x, 2, 0, C(0x6B4A2B));
    }
    m.Box(-r, -1, 0, r, -1, 0, C(0xB8BCC4));
    m.Box(-r, 1, 0, r, 1, 0, C(0xB8BCC4));
    if (variant % 2 == 1) {
        // A station platform with a lamp and a roof on posts.
        m.Box(-9, 3, 1, 6, 5, 1, C(0xB0A89A));
        for (int x : {-8, -1, 5}) {
            m.Box(x, 5, 2, x, 5, 5, C(0x5D4037));
        }
        m.Box(-9, 3, 6, 6, 5, 6, C(0x8D2F2F));
        m.Put(-4, 4, 5, C(0xFFE9A8), true);
    } else {
        Tree(m, -6, 5, 1, Scaled(p.dirt, 0.7f), p.leaves, 3, 2);
        Tree(m, 7, -5, 1, Scaled(p.dirt, 0.7f), p.leaves, 4, 2);
    }
    m.SetFocus(true);
    const std::array<Color, 4> bodies = {C(0x1B5E20), C(0x263238), C(0x8E1C1C), C(0x0D47A1)};
    // The two x values belong together: the engine at 3 has its tender end at -2, and the
    // seven-cube coach at -9 ends at -3, so the train is coupled without a gap or an overlap.
    Locomotive(m, 3, Pick(bodies, variant));
    // The wagon type follows variant % 3 and the station variant % 2, so variant 2 shows a tank
    // wagon between trees and variant 5 one at the platform.
    Coach(m, -9, C(0x7B1F1F), variant % 3 == 2);
}

void Balloon(VoxelModel& m, int x, int y, int z, const Color& a, const Color& b) {
    for (int dz = -4; dz <= 4; ++dz) {
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                // Below the middle the horizontal distance is stretched, by up to 1.48 at dz = -4,
                // so the envelope narrows to a neck. The lowest layer keeps 5 cells where the
                // topmost one has 9.
                const float squash = dz < 0 ? 1.0f + 0.12f * static_cast<float>(-dz) : 1.0f;
                const float d = std::hypot(static_cast<float>(dx) * squash,
                                           static_cast<float>(dy) * squash, static_cast<float>(dz));
                if (d <= 4.3f) {
                    const float angle = std::atan2(static_cast<float>(dy), static_cast<float>(dx));
                    // Cuts the circle into eight sectors of about 45 degrees with alternating
                    // colours. Adding slightly more than pi keeps the value from going negative;
                    // an angle of exactly pi lands in sector 8, which has the same colour as
                    // sector 0.
                    const int stripe = static_cast<int>(std::floor((angle + 3.1416f) / 0.785f));
                    m.Put(x + dx, y + dy, z + dz, stripe % 2 == 0 ? a : b);
                }
            }
        }
    }
    for (int corner = 0; corner < 4; ++corner) {
        // Bit by bit the index gives the four corners: 0 is (-1, -1), 1 is (1, -1), 2 is (-1, 1)
        // and 3 is (1, 1). These ropes fill the one layer between the envelope, which ends at z -
        // 4, and the basket below, so the whole balloon spans z - 7 to z + 4.
        m.Put(x + (corner % 2 == 0 ? -1 : 1), y + (corner < 2 ? -1 : 1), z - 5, C(0x5D4037));
    }
    m.Put(x, y, z - 5, C(0xFFB347), true);
    m.Box(x - 1, y - 1, z - 7, x + 1, y + 1, z - 6, C(0xA0703C));
}

void Zeppelin(VoxelModel& m, int x, int y, int z, const Color& skin, const Color& band) {
    for (int dz = -3; dz <= 3; ++dz) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -9; dx <= 9; ++dx) {
                // The hull is an ellipsoid with half-axes 9.5, 3.2 and 3.2. At dx = 9 the first
                // term is already about 0.90, so the ends shrink to the axis cell and its four
                // direct neighbours.
                const float e = std::pow(static_cast<float>(dx) / 9.5f, 2.0f) +
                                std::pow(static_cast<float>(dy) / 3.2f, 2.0f) +
                                std::pow(static_cast<float>(dz) / 3.2f, 2.0f);
                if (e <= 1.0f) {
                    // The band is the single slice at dx = 3, since the absolute difference has to
                    // be 0.
                    m.Put(x + dx, y + dy, z + dz, std::abs(dx - 3) <= 0 ? band : skin);
                }
            }
        }
    }
    // The upright fin starts inside the hull and rises to z + 4, while the flat one passes right
    // through it to both sides. The hull must be there first, or it would cover the parts they
    // share.
    m.Box(x - 9, y, z + 2, x - 7, y, z + 4, band);
    m.Box(x - 9, y - 3, z, x - 7, y + 3, z, band);
    m.Box(x - 2, y - 1, z - 4, x + 3, y + 1, z - 4, C(0x6D4C41));
    m.Put(x + 3, y - 1, z - 4, C(0xFFE08A), true);
    m.Put(x + 3, y + 1, z - 4, C(0xFFE08A), true);
    m.Box(x - 10, y, z - 1, x - 10, y, z + 1, C(0x37474F));
}

void Galleon(VoxelModel& m, int x, int y, int z) {
    const Color wood = C(0x8D5A2B);
    for (int dz = 0; dz < 3; ++dz) {
        // The hull widens upwards: the bottom layer spans x - 4 to x + 4 and is three wide, the
        // next x - 5 to x + 5 and five wide, the deck x - 6 to x + 6 and five wide.
        const int inset = 2 - dz;
        m.Box(x - 6 + inset, y - 2 + inset / 2, z + dz, x + 6 - inset, y + 2 - inset / 2, z + dz,
              dz == 2 ? C(0xB07A45) : wood);
    }
    m.Box(x + 7, y, z + 2, x + 8, y, z + 2, wood);
    for (int mast : {x - 3, x + 2}) {
        m.Box(mast, y, z + 3, mast, y, z + 10, C(0x5D4037));
        // The sail crosses the mast in the same plane and takes over its cells from z + 5 to z +
        // 9, so the mast shows below and above it.
        m.Box(mast, y - 3, z + 5, mast, y + 3, z + 9, C(0xF5F0E6));
    }
    m.Box(x - 7, y, z + 1, x - 7, y, z + 3, C(0x37474F));
}

void AirshipFleet(VoxelModel& m, const Palette& p, int variant) {
    (void)p;
    m.SetFocus(false);
    auto& random = m.Random();
    for (int i = 0; i < 9; ++i) {
        // The clouds stay under the fleet: the highest start is z = 0 and size 5 makes two layers,
        // so they end at z = 1. The lowest basket below, of the balloon centred at z = 9, hangs
        // down to z = 2.
        Puff(m, random.Between(-16, 16), random.Between(-14, 14), random.Between(-3, 0),
             random.Between(3, 5), C(0xFAFAFF));
    }
    m.SetFocus(true);
    switch (variant % 3) {
        case 0:
            Zeppelin(m, 0, 0, 10, C(0xC9CED6), C(0xC62828));
            Balloon(m, -8, 9, 12, C(0xE53935), C(0xFDD835));
            break;
        case 1:
            Galleon(m, 0, 0, 6);
            Balloon(m, 6, -9, 14, C(0x1E88E5), C(0xFAFAFA));
            break;
        default:
            Balloon(m, -4, 0, 11, C(0x8E24AA), C(0xFFB300));
            Balloon(m, 7, 6, 9, C(0x43A047), C(0xFAFAFA));
            Zeppelin(m, 2, -12, 16, C(0xB0BEC5), C(0x1565C0));
            break;
    }
}

// `x`, `y` and `z` are the centre of the hull, which reaches 7 cells forward and back and 2 to the
// sides, up and down. The tower, the propeller and the lamp are added outside that.
void Submarine(VoxelModel& m, int x, int y, int z, const Color& hull) {
    for (int dz = -2; dz <= 2; ++dz) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                const float e = std::pow(static_cast<float>(dx) / 7.5f, 2.0f) +
                                std::pow(static_cast<float>(dy) / 2.4f, 2.0f) +
                                std::pow(static_cast<float>(dz) / 2.4f, 2.0f);
                if (e <= 1.0f) {
                    m.Put(x + dx, y + dy, z + dz, hull);
                }
            }
        }
    }
    for (int px : {x - 3, x, x + 3}) {
        // At the middle height the hull is still two cells wide at dx = 3 (0.16 + 0.69 is below
        // 1), so the portholes replace hull cells and do not float beside it.
        m.Put(px, y + 2, z, C(0xBFF4FF), true);
        m.Put(px, y - 2, z, C(0xBFF4FF), true);
    }
    m.Box(x - 1, y, z + 3, x + 2, y, z + 4, hull);
    m.Box(x + 1, y, z + 5, x + 1, y, z + 6, C(0x546E7A));
    // Two crossed bars make the propeller; they share the cell on the axis.
    m.Box(x - 8, y - 1, z, x - 8, y + 1, z, C(0x37474F));
    m.Box(x - 8, y, z - 1, x - 8, y, z + 1, C(0x37474F));
    m.Put(x + 8, y, z, C(0xFFF6C8), true);
}

void OceanDepths(VoxelModel& m, const Palette& p, int variant) {
    const Color sand = C(0xD9C38A);
    Ground(m, p, 12, 12, sand);
    auto& random = m.Random();
    m.SetFocus(false);
    const std::array<Color, 4> corals = {C(0xFF6F91), C(0xFF9E40), C(0xB388FF), C(0xFFD54F)};
    for (int i = 0; i < 14; ++i) {
        const int x = random.Between(-11, 11);
        const int y = random.Between(-11, 11);
        const int h = random.Between(1, 3);
        // A column of one to three cubes with one more beside its top makes a branch. Pick goes by
        // the loop index, so the four coral colours appear in turn.
        m.Box(x, y, 1, x, y, h, Pick(corals, i));
        m.Put(x + 1, y, h, Pick(corals, i));
    }
    for (int i = 0; i < 8; ++i) {
        const int x = random.Between(-11, 11);
        const int y = random.Between(-11, -4);
        const int h = random.Between(5, 9);
        for (int z = 1; z <= h; ++z) {
            // The strand sways by one cell: it stands at x for z = 1 and 2, at x + 1 for 3 to 5,
            // back at x for 6 to 8 and at x + 1 for 9.
            m.Put(x + (z / 3) % 2, y, z, C(0x2E7D32));
        }
    }
    // A sunken ruin: broken prismarine pillars and a treasure chest.
    for (int x : {-8, -4}) {
        m.Box(x, 6, 1, x, 6, random.Between(3, 6), C(0x4DB6AC));
    }
    m.Box(-8, 6, 1, -4, 6, 1, C(0x4DB6AC));
    m.Box(-6, 8, 1, -5, 8, 1, C(0x8D6E63));
    m.Put(-6, 8, 2, C(0xFFD54F), true);
    m.SetFocus(true);
    const std::array<Color, 3> hulls = {C(0xFDD835), C(0xFF7043), C(0x90A4AE)};
    // Odd variants move the boat off centre. At z = 7 its hull reaches down to z = 5, above the
    // corals, which end at 3.
    Submarine(m, variant % 2 == 0 ? 0 : 2, variant % 2 == 0 ? 0 : -3, 7, Pick(hulls, variant));
    const std::array<Color, 4> fish = {C(0xFF8F00), C(0x29B6F6), C(0xFFEE58), C(0xEC407A)};
    // The fish are added with focus on, so they count in the framing like the submarine. The
    // centre of a school is drawn first and each fish scattered around it; the lowest possible one
    // is at z = 2, clear of the sand.
    for (int school = 0; school < 3; ++school) {
        const int sx = random.Between(-10, 10);
        const int sy = random.Between(-10, 10);
        const int sz = random.Between(3, 12);
        for (int i = 0; i < 4; ++i) {
            const int fx = sx + random.Between(-3, 3);
            const int fy = sy + random.Between(-2, 2);
            const int fz = sz + random.Between(-1, 1);
            m.Put(fx, fy, fz, Pick(fish, school + variant));
            // A darker cube behind the body makes the tail, so the fish face the same way as the
            // submarine.
            m.Put(fx - 1, fy, fz, Scaled(Pick(fish, school + variant), 0.7f));
        }
    }
}

// ---- Creatures ----------------------------------------------------------------------------------

void Dragon(VoxelModel& m, int x, int y, int z, const Color& scales, const Color& belly, bool fire,
            bool wingsUp) {
    const Color horn = C(0xF3E5C0);
    // The belly is the lowest layer of this same box, so it has to be painted second.
    m.Box(x - 3, y - 1, z, x + 3, y + 1, z + 2, scales);
    m.Box(x - 3, y - 1, z, x + 3, y + 1, z, belly);
    m.Put(x + 4, y, z + 2, scales);
    m.Box(x + 4, y, z + 3, x + 5, y, z + 3, scales);
    m.Put(x + 6, y, z + 4, scales);
    m.Box(x + 6, y - 1, z + 4, x + 8, y + 1, z + 5, scales);
    m.Box(x + 9, y - 1, z + 4, x + 9, y + 1, z + 4, scales);
    m.Put(x + 8, y - 1, z + 5, C(0xFFEB3B), true);
    m.Put(x + 8, y + 1, z + 5, C(0xFFEB3B), true);
    m.Put(x + 6, y - 1, z + 6, horn);
    m.Put(x + 6, y + 1, z + 6, horn);
    m.Put(x + 5, y - 1, z + 7, horn);
    m.Put(x + 5, y + 1, z + 7, horn);
    for (int i = 0; i < 7; ++i) {
        // The tail drops one cube for each two steps back: z + 1 twice, then z twice, z - 1 twice
        // and z - 2 for the last. The horn tip at z - 1 turns it up again.
        m.Put(x - 4 - i, y, z + 1 - i / 2, scales);
    }
    m.Put(x - 11, y, z - 1, horn);
    // The spikes stand at x - 3, x - 1, x + 1 and x + 3, which leaves the cell at x free for the
    // saddle.
    for (int sx = x - 3; sx <= x + 3; sx += 2) {
        m.Put(sx, y, z + 3, horn);
    }
    for (int lx : {x - 2, x + 2}) {
        m.Put(lx, y - 1, z - 1, scales);
        m.Put(lx, y + 1, z - 1, scales);
        m.Put(lx, y - 1, z - 2, C(0x333333));
        m.Put(lx, y + 1, z - 2, C(0x333333));
    }
    // Wings: a bony leading edge and a membrane that narrows towards the tip.
    const Color membrane = Scaled(Mix(scales, belly, 0.7f), 0.85f);
    for (int side : {-1, 1}) {
        for (int k = 1; k <= 9; ++k) {
            // At the tip, k = 9, raised wings are lifted by 6 cubes and level ones by 3.
            const int lift = wingsUp ? k * 2 / 3 : k / 3;
            const int front = x + 3 - k / 3;
            const int back = x - 3 + k / 2;
            // The front edge moves back as the rear edge moves forward, from seven cells at k = 1
            // to one at k = 8. At k = 9 they would cross, with the rear at x + 1 and the front at
            // x; taking the smaller of the two keeps one cell there, so the bony edge reaches the
            // tip.
            for (int wx = std::min(back, front); wx <= front; ++wx) {
                m.Put(wx, y + side * (1 + k), z + 2 + lift, wx == front ? scales : membrane);
            }
        }
    }
    // Saddle and rider.
    m.Put(x, y, z + 3, C(0x6D4C41));
    Figure(m, x, y, z + 4, C(0x1565C0), C(0x1565C0), C(0xE0AC69));
    if (fire) {
        const std::array<Color, 3> flames = {C(0xFFF176), C(0xFFA726), C(0xE53935)};
        for (int d = 1; d <= 7; ++d) {
            // The jet opens in steps, with radius 0 for d = 1 and 2, 1 for 3 to 5 and 2 for 6 and
            // 7. It starts at x + 10, right in front of the snout.
            const int r = d / 3;
            for (int dy = -r; dy <= r; ++dy) {
                for (int dz = -r; dz <= r; ++dz) {
                    if (std::abs(dy) + std::abs(dz) <= r) {
                        // The colour changes at the same steps as the radius, from pale to red,
                        // and the jet sinks by one cube from d = 4 on. The limit of 2 keeps the
                        // index inside the three flames if the loop is ever made longer.
                        m.Put(x + 9 + d, y + dy, z + 4 + dz - d / 4,
                              flames[static_cast<std::size_t>(std::min(2, d / 3))], true);
                    }
                }
            }
        }
    }
}

void Mountain(VoxelModel& m, const Palette& p, int x, int y, int height, int radius) {
    for (int z = 1; z <= height; ++z) {
        // The radius shrinks evenly by integer division. With height 11 and radius 6 it is 6 at
        // the foot and 6 - 60 / 11 = 1 at the summit. A height of zero or less builds nothing, so
        // there is no division by zero.
        const int r = radius - (z - 1) * radius / height;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (std::abs(dx) + std::abs(dy) <= r + 1) {
                    // Snow covers the layers above three quarters of the height: for height 11 the
                    // limit is 8, so z = 9 to 11 are white.
                    m.Put(x + dx, y + dy, z, z > height * 3 / 4 ? C(0xF5F7FA) : p.stone);
                }
            }
        }
    }
}

void DragonRiders(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 13, 13, p.grass);
    // Mountains, trees and the nest are background; the frame is set by the dragon alone, which is
    // built after focus is back on.
    m.SetFocus(false);
    Mountain(m, p, -7, -7, 11, 6);
    Mountain(m, p, 6, -9, 7, 4);
    for (int i = 0; i < 5; ++i) {
        Tree(m, m.Random().Between(-11, 11), m.Random().Between(4, 11), 1, Scaled(p.dirt, 0.7f),
             p.leaves, 3, 1);
    }
    if (variant % 4 == 3) {
        // A nest with eggs.
        m.Box(3, 3, 1, 6, 6, 1, C(0x8D6E63));
        m.Put(4, 4, 2, C(0xFFE0B2));
        m.Put(5, 5, 2, C(0xB2EBF2));
        m.Put(5, 4, 2, C(0xF8BBD0));
    }
    m.SetFocus(true);
    const std::array<Color, 5> scales = {C(0xC0392B), C(0x3D8FD1), C(0x17A589), C(0xC9A227),
                                         C(0x7D3C98)};
    const std::array<Color, 5> bellies = {C(0xF5B041), C(0xEAF6FF), C(0xA3E4D7), C(0xF7E7B0),
                                          C(0xD7BDE2)};
    // Each trait follows its own remainder, so they combine: even variants fly at z = 9 and
    // breathe fire, odd ones fly at 11 without it, and each third has its wings raised. Scales and
    // belly use the same index and must stay in matching order in both arrays.
    Dragon(m, 0, 0, 9 + variant % 2 * 2, Pick(scales, variant), Pick(bellies, variant),
           variant % 2 == 0, variant % 3 == 1);
}

// The dog faces +x and is two cubes wide, so it has no middle column; the nose and the tail are
// single cubes and sit on the side at y. The eyes replace cells of the head and have to follow it.
void Dog(VoxelModel& m, int x, int y, const Color& fur) {
    const Color dark = Scaled(fur, 0.6f);
    m.Box(x, y, 2, x + 3, y + 1, 3, fur);
    for (int lx : {x, x + 3}) {
        m.Put(lx, y, 1, fur);
        m.Put(lx, y + 1, 1, fur);
    }
    m.Box(x + 4, y, 3, x + 5, y + 1, 4, fur);
    m.Box(x + 6, y, 3, x + 6, y + 1, 3, Mix(fur, Color::White(), 0.4f));
    m.Put(x + 7, y, 3, C(0x222222));
    m.Put(x + 5, y, 4, C(0x222222));
    m.Put(x + 5, y + 1, 4, C(0x222222));
    m.Put(x + 4, y, 5, dark);
    m.Put(x + 4, y + 1, 5, dark);
    m.Put(x - 1, y, 4, fur);
    m.Put(x - 1, y, 5, fur);
}

void Cat(VoxelModel& m, int x, int y, const Color& fur) {
    const Color stripe = Scaled(fur, 0.7f);
    m.Box(x, y, 2, x + 2, y + 1, 2, fur);
    // The stripe is a slice of the body box painted over, so it comes after it.
    m.Box(x + 1, y, 2, x + 1, y + 1, 2, stripe);
    m.Put(x, y, 1, fur);
    m.Put(x + 2, y + 1, 1, fur);
    m.Put(x, y + 1, 1, fur);
    m.Put(x + 2, y, 1, fur);
    m.Box(x + 3, y, 2, x + 4, y + 1, 3, fur);
    m.Put(x + 4, y, 4, stripe);
    m.Put(x + 4, y + 1, 4, stripe);
    m.Put(x + 4, y, 3, C(0x7CB342), true);
    m.Put(x + 4, y + 1, 3, C(0x7CB342), true);
    m.Box(x - 1, y, 3, x - 1, y, 5, fur);
}

void Bunny(VoxelModel& m, int x, int y, const Color& fur) {
    m.Box(x, y, 1, x + 1, y + 1, 2, fur);
    m.Box(x + 2, y, 2, x + 2, y + 1, 3, fur);
    m.Box(x + 2, y, 4, x + 2, y, 5, fur);
    m.Box(x + 2, y + 1, 4, x + 2, y + 1, 5, C(0xF8BBD0));
    m.Put(x - 1, y, 2, C(0xFFFFFF));
}

void PocketPets(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 9, 9, p.grass);
    Scatter(m, 9, 9, {p.leaves, C(0xFFF176), C(0xF48FB1)}, 22);
    m.SetFocus(false);
    for (int x = -9; x <= 9; ++x) {
        m.Put(x, -9, 1, C(0xFAFAFA));
        // A lower rail with a post on each even x makes the picket fence. Testing against 0 works
        // for the negative half as well.
        if (x % 2 == 0) {
            m.Put(x, -9, 2, C(0xFAFAFA));
        }
    }
    // Pet bed and bowl.
    m.Box(-7, -6, 1, -4, -4, 1, C(0xD32F2F));
    // The pale cushion is laid into the red bed, and the food below into the blue bowl, by
    // replacing cells of the box before it.
    m.Box(-6, -5, 1, -5, -5, 1, C(0xFFEBEE));
    m.Box(4, -6, 1, 5, -5, 1, C(0x1E88E5));
    m.Put(4, -6, 1, C(0x8D6E63));
    m.SetFocus(true);
    const std::array<Color, 4> dogs = {C(0xC68642), C(0xF5F5F5), C(0x3E2723), C(0xE0C097)};
    const std::array<Color, 4> cats = {C(0xFF9800), C(0x9E9E9E), C(0x212121), C(0xFFE0B2)};
    // Odd variants bring the animals into another arrangement: the dog moves from x = -5 to -3,
    // the cat from 1 to -1 and the bunny from y = -3 to -5.
    const int shift = variant % 2 == 0 ? 0 : 2;
    Dog(m, -5 + shift, -1, Pick(dogs, variant));
    Cat(m, 1 - shift, 3, Pick(cats, variant));
    Bunny(m, 3, -3 - shift, variant % 3 == 2 ? C(0x8D6E63) : C(0xFAFAFA));
    // Hearts over the happiest pet.
    m.Box(-2 + shift, -1, 8, -2 + shift, -1, 8, C(0xFF4081), true);
    m.Put(-3 + shift, -1, 9, C(0xFF4081), true);
    m.Put(-1 + shift, -1, 9, C(0xFF4081), true);
}

void TRex(VoxelModel& m, int x, int y, const Color& skin) {
    const Color belly = Mix(skin, C(0xF0E0B0), 0.5f);
    m.Box(x, y, 1, x + 1, y, 3, skin);
    m.Box(x, y + 3, 1, x + 1, y + 3, 3, skin);
    m.Box(x - 2, y, 4, x + 3, y + 3, 6, skin);
    m.Box(x - 1, y + 1, 4, x + 3, y + 2, 4, belly);
    // The tail gets lower in two steps of three cells, so the animal reaches from x - 8 to x + 7
    // in all. Leave room for that when placing it.
    m.Box(x - 5, y + 1, 5, x - 3, y + 2, 5, skin);
    m.Box(x - 8, y + 1, 4, x - 6, y + 2, 4, skin);
    // The head is carved in order: the full block, then its lowest layer in red as the mouth, then
    // teeth along both sides above it, then the eyes. Each step takes cells of the block, so the
    // block must come first.
    m.Box(x + 4, y, 6, x + 7, y + 3, 8, skin);
    m.Box(x + 5, y, 6, x + 7, y + 3, 6, C(0x8E2424));
    for (int tx = x + 5; tx <= x + 7; ++tx) {
        m.Put(tx, y, 7, C(0xFAFAFA));
        m.Put(tx, y + 3, 7, C(0xFAFAFA));
    }
    m.Put(x + 6, y, 8, C(0xFFEB3B), true);
    m.Put(x + 6, y + 3, 8, C(0xFFEB3B), true);
    m.Put(x + 4, y, 4, skin);
    m.Put(x + 4, y + 3, 4, skin);
}

void LongNeck(VoxelModel& m, int x, int y, const Color& skin) {
    for (int lx : {x, x + 5}) {
        m.Box(lx, y, 1, lx, y, 3, skin);
        m.Box(lx, y + 2, 1, lx, y + 2, 3, skin);
    }
    m.Box(x, y, 4, x + 5, y + 2, 6, skin);
    m.Box(x + 6, y + 1, 6, x + 6, y + 1, 13, skin);
    // The head takes over the top cell of the neck at z = 13, which joins the two.
    m.Box(x + 6, y, 13, x + 8, y + 2, 14, skin);
    m.Put(x + 8, y, 14, C(0x222222));
    m.Box(x - 4, y + 1, 5, x - 1, y + 1, 5, skin);
    m.Put(x - 5, y + 1, 4, skin);
}

void Triceratops(VoxelModel& m, int x, int y, const Color& skin) {
    for (int lx : {x, x + 4}) {
        m.Put(lx, y, 1, skin);
        m.Put(lx, y + 2, 1, skin);
    }
    m.Box(x, y, 2, x + 4, y + 2, 4, skin);
    // The frill is one cube wider than the body on both sides and two taller, which makes it stand
    // out behind the head.
    m.Box(x + 5, y - 1, 3, x + 5, y + 3, 6, Mix(skin, C(0xFF8A65), 0.5f));
    m.Box(x + 6, y, 2, x + 7, y + 2, 3, skin);
    m.Box(x + 8, y, 4, x + 8, y, 5, C(0xFFF8E1));
    m.Box(x + 8, y + 2, 4, x + 8, y + 2, 5, C(0xFFF8E1));
    m.Put(x + 8, y + 1, 3, C(0xFFF8E1));
    m.Box(x - 2, y + 1, 3, x - 1, y + 1, 3, skin);
}

void DinoWorld(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 14, 14, p.grass);
    Scatter(m, 14, 14, {p.leaves, Scaled(p.leaves, 0.8f)}, 40);
    m.SetFocus(false);
    // A volcano with lava at the top.
    for (int z = 1; z <= 6; ++z) {
        // The cone narrows with integer steps: the radius is 5, 4, 3, 3, 2, 1 for z = 1 to 6.
        const int r = 5 - z * 2 / 3;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (std::abs(dx) + std::abs(dy) <= r + 1) {
                    m.Put(-11 + dx, -11 + dy, z, C(0x4E4440));
                }
            }
        }
    }
    // At z = 6 the rock is exactly this 3 by 3 square, so the lava takes the place of the whole
    // summit layer.
    m.Box(-12, -12, 6, -10, -10, 6, C(0xFF6D00), true);
    Puff(m, -11, -11, 8, 2, C(0x9E9E9E));
    for (int i = 0; i < 4; ++i) {
        const int x = m.Random().Between(-12, 12);
        const int y = m.Random().Between(6, 12);
        m.Box(x, y, 1, x, y, 5, C(0x8D6E63));
        for (int d = 1; d <= 2; ++d) {
            // The fronds droop: the cell next to the trunk is at z = 5 and the outer one at z = 4.
            // A last leaf at z = 6 closes the top.
            m.Put(x + d, y, 5 - d / 2, p.leaves);
            m.Put(x - d, y, 5 - d / 2, p.leaves);
            m.Put(x, y + d, 5 - d / 2, p.leaves);
            m.Put(x, y - d, 5 - d / 2, p.leaves);
        }
        m.Put(x, y, 6, p.leaves);
    }
    // The animals are the subject, so focus goes on here, after the volcano and the palms.
    m.SetFocus(true);
    const std::array<Color, 3> skins = {C(0x558B2F), C(0x8D6E63), C(0x607D8B)};
    switch (variant % 3) {
        case 0:
            TRex(m, 0, -2, Pick(skins, variant));
            Triceratops(m, -8, 5, C(0xA1887F));
            break;
        case 1:
            LongNeck(m, -3, -1, C(0x78909C));
            TRex(m, 5, 5, Pick(skins, variant + 1));
            break;
        default:
            Triceratops(m, -2, -2, C(0x8D6E63));
            LongNeck(m, -9, 4, C(0x9E9D24));
            break;
    }
}

void Penguin(VoxelModel& m, int x, int y) {
    m.Box(x, y, 1, x, y, 2, C(0x212121));
    m.Put(x + 1, y, 1, C(0xFAFAFA));
    m.Put(x + 1, y, 2, C(0xFAFAFA));
    m.Put(x, y, 3, C(0x212121));
    m.Put(x + 1, y, 3, C(0xFFA000));
}

void Yeti(VoxelModel& m, int x, int y) {
    const Color fur = C(0xF1F5F9);
    m.Box(x, y, 1, x, y + 2, 2, fur);
    m.Box(x, y, 3, x + 1, y + 2, 5, fur);
    m.Box(x, y - 1, 3, x, y - 1, 5, fur);
    m.Box(x, y + 3, 3, x, y + 3, 5, fur);
    m.Box(x, y, 6, x + 1, y + 2, 7, fur);
    m.Box(x + 2, y, 6, x + 2, y + 2, 7, C(0x7B8FA6));
    m.Put(x + 2, y, 7, C(0x29B6F6), true);
    m.Put(x + 2, y + 2, 7, C(0x29B6F6), true);
}

void FrostExpansion(VoxelModel& m, const Palette& p, int variant) {
    const Color snow = C(0xF4F8FC);
    const Color ice = C(0xA8D8F0);
    Ground(m, p, 12, 12, snow);
    m.SetFocus(false);
    // The frozen lake is set into the snow at z = 0, so things standing on it start at z = 1 as
    // elsewhere.
    m.Box(3, 2, 0, 9, 8, 0, ice);
    auto& random = m.Random();
    for (int i = 0; i < 6; ++i) {
        const int x = random.Between(-11, -2);
        const int y = random.Between(-11, 4);
        const int h = random.Between(4, 9);
        m.Box(x, y, 1, x, y, h, ice);
        // Two shorter, paler columns lean on the spire at a half and a third of its height. With h
        // = 9 they are 4 and 3 high; the least h of 4 still gives 2 and 1, so neither box comes
        // out upside down.
        m.Box(x + 1, y, 1, x + 1, y, h / 2, Mix(ice, Color::White(), 0.3f));
        m.Box(x, y + 1, 1, x, y + 1, h / 3, Mix(ice, Color::White(), 0.3f));
    }
    for (int i = 0; i < 3; ++i) {
        const int x = random.Between(-10, 10);
        const int y = random.Between(-11, -7);
        Tree(m, x, y, 1, C(0x5D4037), C(0x2F5D50), 3, 2);
        // A tree of height 3 and radius 2 has its last leaves at z = 5, so the snow cap sits right
        // on top. Changing either number means moving this cell too.
        m.Put(x, y, 6, snow);
    }
    m.SetFocus(true);
    // An igloo with its door.
    for (int dz = 0; dz <= 3; ++dz) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                // Height counts double, which flattens the dome. The limit of 10 allows a radius
                // of 3 at the ground; a cell straight above the centre needs 8 at dz = 2 and 18 at
                // dz = 3, so the roof ends at dz = 2, which is z = 3.
                if (dx * dx + dy * dy + dz * dz * 2 <= 10) {
                    m.Put(-5 + dx, 6 + dy, 1 + dz, C(0xE3F2FD));
                }
            }
        }
    }
    m.Box(-2, 6, 1, -2, 6, 2, C(0x263238));
    Yeti(m, variant % 2 == 0 ? 1 : 5, variant % 2 == 0 ? -2 : -6);
    for (int i = 0; i < 3; ++i) {
        // The penguins stand on the lake at x = 5, 7 and 9, one less in odd variants, with the
        // middle one two cells further along y.
        Penguin(m, 5 + i * 2 - variant % 2, 4 + (i % 2) * 2);
    }
    // A sled.
    m.Box(0, 4, 1, 3, 4, 1, C(0x8D6E63));
    m.Box(0, 6, 1, 3, 6, 1, C(0x8D6E63));
    m.Box(0, 4, 2, 3, 6, 2, C(0xC62828));
}

// ---- Buildings and places -----------------------------------------------------------------------

void Tower(VoxelModel& m, int x, int y, int z, int height, const Color& wall, const Color& roof) {
    m.Box(x - 1, y - 1, z, x + 1, y + 1, z + height - 1, wall);
    // The windows face +x and +y only, one cube below the wall's second-highest layer. The height
    // has to be 3 or more for them to lie in the wall; the lowest tower built here is 4. Roof and
    // tip add three more cubes above the wall.
    m.Put(x + 1, y, z + height - 3, C(0xFFD180), true);
    m.Put(x, y + 1, z + height - 3, C(0xFFD180), true);
    m.Box(x - 1, y - 1, z + height, x + 1, y + 1, z + height, roof);
    m.Put(x, y, z + height + 1, roof);
    m.Put(x, y, z + height + 2, C(0xE53935));
}

void Battlements(VoxelModel& m, int x0, int y0, int x1, int y1, int z, const Color& stone) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Merlons depend on the parity of the absolute coordinates, so two runs that meet in a
            // corner agree on it. A run is one cell wide along a wall, while a square area gets a
            // chequered top over its whole surface.
            if ((x + y) % 2 == 0) {
                m.Put(x, y, z, stone);
            }
        }
    }
}

void KingdomCastles(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 12, 12, p.grass);
    Scatter(m, 12, 12, {p.leaves}, 14);
    const Color stone = C(0xB0ACA4);
    const Color roof = C(0x37474F);
    const int r = 6;
    // The same ring that Walls builds, but kept in focus and not marked as cutaway, since the
    // castle walls are the subject here.
    for (int z = 1; z <= 3; ++z) {
        m.Box(-r, -r, z, r, -r, z, stone);
        m.Box(-r, r, z, r, r, z, stone);
        m.Box(-r, -r, z, -r, r, z, stone);
        m.Box(r, -r, z, r, r, z, stone);
    }
    Battlements(m, -r, -r, r, -r, 4, stone);
    Battlements(m, -r, r, r, r, 4, stone);
    Battlements(m, -r, -r, -r, r, 4, stone);
    Battlements(m, r, -r, r, r, 4, stone);
    for (int corner = 0; corner < 4; ++corner) {
        // The towers are centred on the corners of the ring and take over the ends of the walls
        // and their battlements, so they come after both.
        Tower(m, corner % 2 == 0 ? -r : r, corner < 2 ? -r : r, 1, 6, stone, roof);
    }
    m.Box(r, -1, 1, r, 1, 2, C(0x4E342E));
    m.Box(-2, -2, 1, 2, 2, 8, Scaled(stone, 0.95f));
    Battlements(m, -2, -2, 2, 2, 9, stone);
    m.Put(2, 0, 6, C(0xFFD180), true);
    m.Put(0, 2, 6, C(0xFFD180), true);
    // The flagpole stands in the middle of the chequered roof from z = 9, and the flag hangs from
    // its upper two cells.
    m.Box(0, 0, 9, 0, 0, 12, C(0x5D4037));
    m.Box(1, 0, 11, 2, 0, 12, C(0xC62828));
    if (variant % 2 == 1) {
        // A blueprint's ghost preview of the next tower.
        m.SetFocus(false);
        for (int z = 1; z <= 7; ++z) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Just the outline is wanted: the sides of a 3 by 3 shaft, open inside, with a
                    // closed top at z = 7. The parity test below keeps each second cell, so the
                    // preview looks see-through.
                    if (z == 7 || std::abs(dx) == 1 || std::abs(dy) == 1) {
                        if ((dx + dy + z) % 2 == 0) {
                            m.Put(9 + dx, 8 + dy, z, C(0x80DEEA), true);
                        }
                    }
                }
            }
        }
        m.SetFocus(true);
    }
}

void FloatingIsland(VoxelModel& m, const Palette& p, int cx, int cy, int radius) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const float d = std::hypot(static_cast<float>(x), static_cast<float>(y));
            // The extra 0.3 lets cells slightly past the radius in, which rounds the rim instead
            // of leaving single cubes sticking out.
            if (d > static_cast<float>(radius) + 0.3f) {
                continue;
            }
            // The island hangs deepest under its middle: with radius 8 the depth is 1 + 7 = 8 at
            // the centre and 1 at the rim. Past the radius the term is slightly negative and the
            // cast cuts it to 0, so a column has at least the grass and one layer of dirt.
            const int depth = 1 + static_cast<int>((static_cast<float>(radius) - d) * 0.9f);
            for (int z = -depth; z <= 0; ++z) {
                m.Put(cx + x, cy + y, z, z == 0 ? p.grass : z == -1 ? p.dirt : p.stone);
            }
        }
    }
}

void SkyCastle(VoxelModel& m, const Palette& p, int variant) {
    // FloatingIsland and Tree leave the focus flag alone, so this one switch covers the islands,
    // bridges, clouds and the waterfall, up to where the castle begins.
    m.SetFocus(false);
    FloatingIsland(m, p, 0, 0, 8);
    FloatingIsland(m, p, 12, -6, 3);
    FloatingIsland(m, p, -6, 13, 3);
    Tree(m, 12, -6, 1, Scaled(p.dirt, 0.7f), p.leaves, 3, 1);
    Tree(m, -6, 13, 1, Scaled(p.dirt, 0.7f), p.leaves, 2, 1);
    m.Box(8, -3, 0, 9, -3, 0, C(0x8D6E63));
    m.Box(-3, 9, 0, -3, 10, 0, C(0x8D6E63));
    auto& random = m.Random();
    for (int i = 0; i < 6; ++i) {
        Puff(m, random.Between(-16, 16), random.Between(-16, 16), random.Between(-12, -8), 4,
             C(0xFAFAFF));
    }
    // A waterfall pouring off the rim.
    for (int z = -1; z >= -9; --z) {
        // The column at (6, 5) is on the rim and just two cells deep, so the water replaces its
        // dirt at z = -1 and falls free from there.
        m.Put(6, 5, z, C(0x64B5F6));
    }
    m.SetFocus(true);
    const Color wall = p.accentLight;
    const Color roof = p.accentDark;
    m.Box(-2, -2, 1, 2, 2, 7, wall);
    Battlements(m, -2, -2, 2, 2, 8, wall);
    // The upper part of the keep covers the inner 3 by 3 of the battlements below, which leaves
    // them standing as a rim around it.
    m.Box(-1, -1, 8, 1, 1, 10, wall);
    m.Box(-1, -1, 11, 1, 1, 11, roof);
    m.Put(0, 0, 12, roof);
    const int towers = 6;
    for (int i = 0; i < towers; ++i) {
        // Six towers stand evenly on a circle of radius 5, and each variant turns the ring by 0.3
        // radians, about 17 degrees. For i = 0 and variant 1 the angle is 0.3, which rounds to the
        // cell (5, 1).
        const float angle =
            6.2832f * static_cast<float>(i) / towers + 0.3f * static_cast<float>(variant);
        const int tx = static_cast<int>(std::lround(5.0f * std::cos(angle)));
        const int ty = static_cast<int>(std::lround(5.0f * std::sin(angle)));
        // Heights run from 4 to 7. With variant 0 the six towers are 4, 7, 6, 5, 4 and 7 high, so
        // neighbours differ.
        Tower(m, tx, ty, 1, 4 + (i * 3 + variant) % 4, wall, roof);
    }
}

void PagodaStorey(VoxelModel& m, int half, int z, const Color& wall, const Color& roof) {
    m.Box(-half, -half, z, half, half, z + 1, wall);
    // The red posts are set into the lower wall layer on the +x and +y faces.
    for (int i = -half; i <= half; i += 2) {
        m.Put(half, i, z, C(0x8E1B1B));
        m.Put(i, half, z, C(0x8E1B1B));
    }
    m.Box(-half - 1, -half - 1, z + 2, half + 1, half + 1, z + 2, roof);
    for (int corner = 0; corner < 4; ++corner) {
        // The roof corners turn up: they lie one cell outside the roof and one above it. That is
        // the level where the next storey starts, but its walls are no wider than these, so they
        // do not meet.
        m.Put(corner % 2 == 0 ? -half - 2 : half + 2, corner < 2 ? -half - 2 : half + 2, z + 3,
              roof);
    }
}

void CherryVillage(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 13, 13, p.grass);
    Scatter(m, 13, 13, {C(0xF8BBD0), C(0xF48FB1)}, 40);
    const Color wall = C(0xC62828);
    const Color roof = C(0x3E2C41);
    int z = 1;
    for (int storey = 0; storey < 5; ++storey) {
        // A storey takes three layers, two of wall and one of roof, hence the step of 3 below. The
        // half-width goes 3, 3, 2, 2, 1, and after five storeys z is 16, right above the last
        // roof, where the golden spire starts.
        PagodaStorey(m, 3 - storey / 2, z, storey == 0 ? C(0xF5E6CA) : wall, roof);
        z += 3;
    }
    m.Box(0, 0, z, 0, 0, z + 2, C(0xD4AF37));
    m.SetFocus(false);
    const Color blossom = C(0xF8A5C2);
    Tree(m, -8, -7, 1, C(0x5D4037), blossom, 4, 3);
    Tree(m, 8, -8, 1, C(0x5D4037), Mix(blossom, Color::White(), 0.3f), 3, 2);
    Tree(m, -9, 6, 1, C(0x5D4037), blossom, 3, 2);
    // Koi pond with a red bridge.
    m.Box(4, 5, 0, 11, 11, 0, C(0x4FA3D9));
    m.Put(6, 7, 0, C(0xFF7043));
    m.Put(9, 9, 0, C(0xFAFAFA));
    m.Put(8, 6, 0, C(0xFF7043));
    m.Box(7, 4, 1, 7, 12, 1, C(0xD32F2F));
    // The second layer is shorter than the first by two cells at both ends, which gives the bridge
    // its hump and a step up to it.
    m.Box(7, 6, 2, 7, 10, 2, C(0xD32F2F));
    for (int lx : {-4, 4}) {
        m.Box(lx, 5, 1, lx, 5, 2, C(0x9E9E9E));
        m.Put(lx, 5, 3, C(0xFFE0A0), true);
        m.Put(lx, 5, 4, C(0x757575));
    }
    m.SetFocus(true);
    (void)variant;
}

void HauntedHouse(VoxelModel& m, int x, int y) {
    const Color wood = C(0x4A3B33);
    m.Box(x, y, 1, x + 6, y + 5, 5, wood);
    // The roof is a gable along x: it covers six cells across at z = 6, four at 7 and two at 8.
    for (int z = 6; z <= 8; ++z) {
        const int inset = z - 6;
        m.Box(x, y + inset, z, x + 6, y + 5 - inset, z, C(0x2B2228));
    }
    m.Erase(x + 5, y + 1, 8);
    m.Erase(x + 4, y + 2, 8);
    for (int wx : {x + 1, x + 4}) {
        m.Put(wx, y + 5, 3, C(0xFFB300), true);
        m.Put(x + 6, wx - x, 4, C(0x9CFF57), true);
    }
    m.Box(x + 6, y + 2, 1, x + 6, y + 3, 2, C(0x1A1A1A));
    m.Box(x + 1, y + 1, 9, x + 1, y + 1, 10, C(0x3A3030));
}

void HorrorNights(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 12, 12, Mix(p.grass, C(0x2E3B2A), 0.7f));
    m.SetFocus(false);
    auto& random = m.Random();
    // The gravestones keep to x = 2 and above, while the house placed below ends at x = -1, so
    // none of them stands inside it.
    for (int i = 0; i < 7; ++i) {
        const int x = random.Between(2, 11);
        const int y = random.Between(-11, -2);
        m.Box(x, y, 1, x, y, 2, C(0x8A8A8A));
        m.Put(x, y, 3, C(0x9E9E9E));
    }
    for (int i = 0; i < 3; ++i) {
        const int x = random.Between(-11, 11);
        const int y = random.Between(6, 11);
        m.Box(x, y, 1, x, y, 5, C(0x3B2F2A));
        m.Box(x + 1, y, 4, x + 2, y, 4, C(0x3B2F2A));
        m.Box(x - 2, y, 5, x - 1, y, 5, C(0x3B2F2A));
    }
    m.SetFocus(true);
    HauntedHouse(m, -7, -6);
    for (int i = 0; i < 4; ++i) {
        // Four pumpkins in a zigzag, at x = -2, 0, 2 and 4 with y going between 3 and 4; the first
        // and third are lit.
        m.Put(-2 + i * 2, 3 + i % 2, 1, C(0xFF8F00), i % 2 == 0);
    }
    // A zombie with glowing eyes, and a scarecrow come alive.
    const int zx = variant % 2 == 0 ? 3 : 5;
    m.Put(zx, 1, 1, C(0x283593));
    m.Put(zx, 1, 2, C(0x4E7A3A));
    m.Box(zx, 1, 3, zx, 1, 3, C(0x6B8E4E));
    m.Put(zx + 1, 1, 2, C(0x6B8E4E));
    m.Put(zx, 1, 4, C(0x6B8E4E));
    m.Put(zx + 1, 1, 4, C(0xFF1744), true);
    m.Box(-1, 7, 1, -1, 7, 4, C(0x6D4C41));
    m.Box(-1, 5, 3, -1, 9, 3, C(0xD4A55A));
    m.Put(-1, 7, 5, C(0xFF8F00), true);
}

// ---- Furnished rooms ----------------------------------------------------------------------------

void ModernFurniture(VoxelModel& m, const Palette& p, int variant) {
    (void)p;
    const int r = 8;
    Ground(m, p, r, r, C(0xC8A274), 1);
    m.SetFocus(false);
    for (int x = -r; x <= r; x += 2) {
        m.Box(x, -r, 0, x, r, 0, C(0xB8915F));
    }
    m.SetFocus(true);
    Walls(m, r, 6, C(0xECE6DC), C(0x8D6E63));
    // The window pane lies in the wall at y = -r and replaces part of it. It needs the cutaway
    // flag as well, or it would stay behind when the camera drops that wall.
    m.SetCutaway(true);
    m.Box(-3, -r, 3, 1, -r, 4, C(0xBDE3FF));
    m.SetCutaway(false);
    const std::array<Color, 4> fabrics = {C(0x26A69A), C(0x5C6BC0), C(0xEF6C00), C(0x8E24AA)};
    const Color fabric = Pick(fabrics, variant);
    // Three rooms and four fabrics go round separately, so a room returns in the same fabric after
    // 12 variants. The larger pieces stand along the walls at -x and -y.
    switch (variant % 3) {
        case 0: {
            // The rug lies at z = 0, in place of the floor, so the table on it still starts at z =
            // 1.
            m.Box(-6, -6, 0, -1, -2, 0, Mix(fabric, Color::White(), 0.55f));
            m.Box(-6, -7, 1, -1, -6, 1, fabric);
            m.Box(-6, -7, 2, -1, -7, 3, fabric);
            m.Box(-7, -7, 1, -7, -5, 2, Scaled(fabric, 0.8f));
            m.Box(0, -7, 1, 0, -5, 2, Scaled(fabric, 0.8f));
            m.Box(-5, -6, 2, -4, -6, 2, Mix(fabric, Color::White(), 0.4f));
            m.Box(-5, -3, 1, -2, -2, 1, C(0x5D4037));
            m.Put(-3, -3, 2, C(0xFAFAFA));
            m.Box(-7, 1, 2, -7, 5, 4, C(0x1A1A1A));
            // The glowing picture covers the inner cells of the dark box, which leaves a frame
            // around it.
            m.Box(-7, 2, 3, -7, 4, 3, C(0x4FC3F7), true);
            m.Box(-7, 1, 1, -6, 5, 1, C(0x6D4C41));
            m.Box(3, -7, 1, 3, -7, 4, C(0x424242));
            m.Put(3, -7, 5, C(0xFFF3C4), true);
            m.Box(6, -7, 1, 7, -6, 1, C(0x8D6E63));
            m.Box(6, -7, 2, 6, -7, 4, C(0x43A047));
            break;
        }
        case 1: {
            m.Box(-6, -7, 1, -2, -1, 1, C(0x6D4C41));
            m.Box(-6, -6, 2, -2, -1, 2, C(0xFAFAFA));
            // The blanket takes over the mattress from y = -4 on and leaves a white strip at the
            // head end, where the pillow lies.
            m.Box(-6, -4, 2, -2, -1, 2, fabric);
            m.Box(-6, -7, 2, -2, -7, 4, C(0x5D4037));
            m.Box(-5, -6, 3, -3, -6, 3, C(0xFFFFFF));
            m.Box(0, -7, 1, 1, -6, 2, C(0x8D6E63));
            m.Put(0, -7, 3, C(0xFFD180), true);
            m.Box(-7, 2, 1, -6, 6, 6, C(0xD7CCC8));
            m.Box(-6, 4, 2, -6, 4, 5, C(0xA1887F));
            m.Box(3, -7, 1, 6, -6, 1, Mix(fabric, Color::White(), 0.5f));
            break;
        }
        default: {
            m.Box(-7, -7, 1, 2, -6, 2, C(0xFAFAFA));
            m.Box(-7, -7, 3, 2, -6, 3, C(0x757575));
            m.Box(-4, -7, 3, -3, -6, 3, C(0x212121));
            m.Put(-4, -6, 3, C(0xFF5722), true);
            // The wall cupboards take the next fabric in the list, so they contrast with the
            // chairs.
            m.Box(-7, -7, 5, 2, -7, 6, Pick(fabrics, variant + 1));
            m.Box(4, -7, 1, 5, -6, 6, C(0xCFD8DC));
            m.Box(-3, 1, 1, 1, 3, 2, C(0x8D6E63));
            // The table top is the upper layer of the block before it in a lighter wood. The two
            // chairs stand just outside it, at x = -4 and 2, with the table from -3 to 1.
            m.Box(-3, 1, 2, 1, 3, 2, C(0xA1887F));
            for (int cx : {-4, 2}) {
                m.Box(cx, 2, 1, cx, 2, 1, fabric);
                m.Box(cx, 2, 2, cx, 2, 3, Scaled(fabric, 0.8f));
            }
            m.Put(-1, 2, 3, C(0xFF8A65));
            m.Box(-1, 2, 5, -1, 2, 6, C(0x424242));
            m.Put(-1, 2, 4, C(0xFFF3C4), true);
            break;
        }
    }
}

void HarvestKitchen(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 12, 12, p.grass);
    const Color farmland = C(0x6D4C2F);
    m.SetFocus(false);
    for (int row = 0; row < 4; ++row) {
        // Beds are two cells wide and start at y = -10, -7, -4 and -1, which leaves one strip of
        // grass between them.
        const int y = -10 + row * 3;
        m.Box(-11, y, 0, 0, y + 1, 0, farmland);
        for (int x = -11; x <= 0; ++x) {
            // The four rows always show four different crops, and the variant moves them along by
            // one row.
            switch ((row + variant) % 4) {
                case 0:
                    m.Put(x, y, 1, C(0x558B2F));
                    if (x % 2 == 0) {
                        m.Put(x, y, 2, C(0xE53935));
                    }
                    break;
                case 1:
                    m.Box(x, y, 1, x, y, 3, C(0x7CB342));
                    // x starts at -11, where the remainder of an odd number is -1, so oddness is
                    // tested as not zero.
                    if (x % 2 != 0) {
                        m.Put(x, y + 1, 2, C(0xFDD835));
                    }
                    break;
                case 2:
                    m.Put(x, y + (x % 2 == 0 ? 0 : 1), 1, C(0x9CCC65));
                    break;
                default:
                    m.Put(x, y, 1, C(0xE1C16E));
                    m.Put(x, y + 1, 1, C(0xE1C16E));
                    break;
            }
        }
    }
    for (int x = -12; x <= 12; ++x) {
        m.Put(x, 12, 1, C(0x8D6E63));
    }
    m.SetFocus(true);
    // The cooking pot over a campfire, steaming.
    m.Box(2, -2, 1, 6, -2, 1, C(0x5D4037));
    m.Box(4, -4, 1, 4, 0, 1, C(0x5D4037));
    // The embers cover the crossing of the two logs, so just their four ends stick out at the
    // sides.
    m.Box(3, -3, 1, 5, -1, 1, C(0xFF7043), true);
    m.Box(3, -3, 2, 5, -1, 4, C(0x37373C));
    // The soup is the middle cell of the pot's top layer, so the pot itself forms the rim. The bar
    // above it lies free at z = 5.
    m.Put(4, -2, 4, C(0xE65100), true);
    m.Box(2, -2, 5, 6, -2, 5, C(0x37373C));
    m.SetFocus(false);
    Puff(m, 4, -2, 7, 2, C(0xF5F5F5));
    m.SetFocus(true);
    // A table with dishes.
    m.Box(3, 4, 1, 3, 4, 2, C(0x6D4C41));
    m.Box(8, 7, 1, 8, 7, 2, C(0x6D4C41));
    m.Box(3, 4, 3, 8, 7, 3, C(0xA1887F));
    m.Box(4, 5, 4, 5, 6, 4, C(0xFAFAFA));
    m.Put(4, 5, 5, C(0xF48FB1));
    m.Box(7, 5, 4, 7, 6, 4, C(0xE0A050));
    m.Put(6, 6, 4, C(0xE53935));
}

// ---- Tools and items ----------------------------------------------------------------------------

void NetheriteTools(VoxelModel& m, const Palette& p, int variant) {
    (void)p;
    const Color rack = C(0x6E2222);
    Ground(m, p, 10, 10, rack);
    Scatter(m, 10, 10, {C(0x5A1A1A), C(0x7A3B2E)}, 18);
    m.SetFocus(false);
    // The pit is cut two layers deep, through the surface and the dirt, so the stone at z = -2
    // forms its floor.
    for (int y = 3; y <= 5; ++y) {
        for (int x = 3; x <= 5; ++x) {
            m.Erase(x, y, 0);
            m.Erase(x, y, -1);
        }
    }
    m.Put(7, 5, 1, C(0x5D4037));
    m.Put(6, 7, 1, C(0x8A8A8A));
    m.SetFocus(true);
    const Color head = C(0x4A4248);
    const Color light = C(0x7A6E78);
    const Color wood = C(0x7B5230);
    const Color gold = C(0xE8B730);
    // The list is only a view of an array that lives as long as this local variable, which covers
    // the three calls below. Do not return it or keep it beyond the function.
    const std::initializer_list<Ink> inks = {
        {'#', head}, {'+', light}, {'w', wood}, {'g', gold}, {'*', C(0xD98CFF), true}};
    const int shift = variant % 2 == 0 ? 0 : 1;
    // Twelve rows from z = 1, so the tool stands upright with its grip end on the ground. The
    // second one is turned into the y-z plane at x = -7 and the third stands in front of both; the
    // shift moves each along its own board in odd variants.
    Sprite(m,
           {".##########.", "#++++++++++#", "#+########+#", "#++++++++++#", ".####gg####.",
            ".....gg.....", ".....ww.....", ".....ww.....", ".....ww.....", ".....ww.....",
            ".....gg.....", ".....ww....."},
           inks, -4 + shift, -7, 1);
    Sprite(m,
           {".########...", "#++++++++#..", ".#######++#.", ".......#w+#.", "......w.#+#.",
            ".....w...#+#", "....w....#+#", "...w......##", "..w.........", ".w..........",
            "w..........."},
           inks, -7, -4 + shift, 1, true);
    Sprite(m,
           {"...#+#", "..#++#", "..#++#", "..##*#", "...g..", "...w..", "...w..", "...w..",
            "...w..", "...g.."},
           inks, -1, 1 + shift, 1);
}

void MedievalWeapons(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 10, 10, C(0x8F8B84));
    m.SetFocus(false);
    for (int y = -10; y <= 10; y += 3) {
        m.Box(-10, y, 0, 10, y, 0, C(0x77736C));
    }
    // The rack the weapons lean on; a camera on its side leaves it out.
    m.SetCutaway(true);
    // Posts and beams form an L behind the weapons, in the planes y = -7 and x = -7. The boards
    // stand one cell in front, at y = -6 and x = -6, and are not cutaway, so they remain when the
    // rack is left out.
    m.Box(-7, -7, 1, -7, -7, 13, C(0x5D4037));
    m.Box(8, -7, 1, 8, -7, 13, C(0x5D4037));
    m.Box(-7, 8, 1, -7, 8, 13, C(0x5D4037));
    m.Box(-7, -7, 13, 8, -7, 13, C(0x5D4037));
    m.Box(-7, -7, 13, -7, 8, 13, C(0x5D4037));
    m.SetCutaway(false);
    m.SetFocus(true);
    const std::array<Color, 3> metals = {C(0xCFD8DC), C(0xFFD54F), C(0x90A4AE)};
    const Color steel = Pick(metals, variant);
    // Blade and edge are both derived from the chosen metal, so one entry in `metals` recolours
    // the weapons together.
    const std::initializer_list<Ink> inks = {{'+', Mix(steel, Color::White(), 0.4f)},
                                             {'%', steel},
                                             {'g', C(0xD4A017)},
                                             {'w', C(0x5D4037)},
                                             {'r', C(0xB71C1C)},
                                             {'#', C(0x4E342E)}};
    Sprite(m,
           {"..+..", ".+%+.", ".+%+.", ".+%+.", ".+%+.", ".+%+.", ".+%+.", ".+%+.", "ggggg",
            "..w..", "..w..", "..g.."},
           inks, -4, -6, 1);
    Sprite(m,
           {".+.", "+%+", "+%+", ".%.", ".g.", ".w.", ".w.", ".w.", ".w.", ".w.", ".w.", ".w.",
            ".w.", ".w."},
           inks, 2, -6, 1);
    Sprite(m,
           {"..+++..", ".+%%%+.", "+%%%%%+", ".+%%%+w", "...g..w", "...w..w", "...w...", "...w...",
            "...w...", "...w...", "...w...", "...w..."},
           inks, -6, -5, 1, true);
    Sprite(m,
           {"#######", "#rrgrr#", "#rrgrr#", "#ggggg#", "#rrgrr#", ".#rgr#.", "..#g#..", "...#..."},
           inks, -6, 3, 1, true);
    // A straw training dummy.
    m.Box(5, 4, 1, 5, 4, 3, C(0x6D4C41));
    m.Box(5, 4, 4, 5, 4, 5, C(0xD4B76A));
    // The cross-arm runs through the upper body cell and gives the dummy its outstretched arms.
    m.Box(5, 2, 5, 5, 6, 5, C(0xD4B76A));
    m.Put(5, 4, 6, C(0xE6CF8B));
}

void GemOres(VoxelModel& m, const Palette& p, int variant) {
    const int r = 8;
    Ground(m, p, r, r, C(0x6B6B70));
    const std::array<Color, 6> gems = {C(0xE0115F), C(0x1F6FEB), C(0xF5C518),
                                       C(0x2EB872), C(0xFF8C1A), C(0x2B2B33)};
    Walls(m, r, 9, C(0x77777C), C(0x5F5F64));
    auto& random = m.Random();
    // The gems sit in the wall cells themselves, so they carry the same flags as Walls uses and
    // vanish together with their wall.
    m.SetFocus(false);
    m.SetCutaway(true);
    for (int i = 0; i < 36; ++i) {
        const int along = random.Between(-r + 1, r - 1);
        // Staying between 2 and 8 keeps the gems off the trim course and the top course of the
        // nine-high wall. Even turns go to the wall at x = -r, odd ones to the one at y = -r; two
        // draws may hit the same cell, so 36 is an upper limit.
        const int z = random.Between(2, 8);
        const Color& gem = Pick(gems, i + variant);
        if (i % 2 == 0) {
            m.Put(-r, along, z, gem);
        } else {
            m.Put(along, -r, z, gem);
        }
    }
    m.Put(-r + 1, 0, 5, C(0xFFCC66), true);
    m.Put(0, -r + 1, 5, C(0xFFCC66), true);
    m.SetCutaway(false);
    m.SetFocus(true);
    // Crystals on the floor stay within 6 of the centre, so their side cubes reach 7 at most and
    // keep out of the wall at 8.
    for (int i = 0; i < 6; ++i) {
        const int x = random.Between(-6, 6);
        const int y = random.Between(-6, 6);
        const int h = random.Between(1, 3);
        const Color& gem = Pick(gems, i + variant);
        m.Box(x, y, 1, x, y, h, Mix(gem, Color::White(), 0.2f), true);
        m.Put(x + 1, y, 1, gem, true);
        m.Put(x, y + 1, 1, gem, true);
    }
    const Color& big = Pick(gems, variant);
    // The large gem is lit from within: the fill and the highlight glow and the dark outline does
    // not. Its lowest row is at z = 4, above the crystals, which are at most 3 high.
    Sprite(
        m, {"..###..", ".#+++#.", "#+++%%#", "#%%%%%#", ".#%%%#.", "..#%#..", "...#..."},
        {{'#', Scaled(big, 0.7f)}, {'+', Mix(big, Color::White(), 0.5f), true}, {'%', big, true}},
        -3, 0, 4);
}

void ArcaneWands(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 11, 11, p.grass);
    Scatter(m, 11, 11, {p.leaves, C(0xB39DDB)}, 20);
    m.SetFocus(false);
    // The wizard tower behind.
    for (int z = 1; z <= 8; ++z) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                // In a 5 by 5 square this drops just the four corner cells, where the sum is 4,
                // and gives the tower a rounded plan of 21 cells.
                if (std::abs(dx) + std::abs(dy) <= 3) {
                    m.Put(-8 + dx, -8 + dy, z, C(0x9E9AA8));
                }
            }
        }
    }
    m.Put(-6, -8, 6, C(0xE1B3FF), true);
    m.Put(-8, -6, 4, C(0xE1B3FF), true);
    for (int z = 9; z <= 12; ++z) {
        // The roof steps in from a half-width of 3 at z = 9, wider than the tower, to a single
        // cube at z = 12.
        const int r = 3 - (z - 9);
        m.Box(-8 - r, -8 - r, z, -8 + r, -8 + r, z, p.accentDark);
    }
    m.SetFocus(true);
    const std::array<Color, 3> tips = {C(0xFF7043), C(0x4FC3F7), C(0xFFF59D)};
    const Color tip = Pick(tips, variant);
    // At scale 2 the nine rows and eight columns come out 18 cubes high and 16 wide, from x = -6
    // to 9 and z = 2 to 19.
    Sprite(m,
           {"......*.", ".....*o*", "......*.", ".....w..", "....w...", "...w....", "..w.....",
            ".w......", "g......."},
           {{'w', C(0x6D4C41)}, {'g', C(0xD4AF37)}, {'o', Color::White(), true}, {'*', tip, true}},
           -6, 0, 2, false, 2);
    // A fireball, a frost bolt and sparks of light.
    const Color fire[2] = {C(0xFFB300), C(0xFF5722)};
    // Size 1 gives a bar of three cubes along x with no ragged edge, since each cell meets the
    // limit whatever is drawn. The array is indexed directly, without Pick, so the variant has to
    // be zero or more.
    Puff(m, 5, -3, 7, 1, fire[variant % 2]);
    m.Put(5, -3, 8, C(0xFFF176), true);
    m.Box(3, 4, 6, 6, 4, 6, C(0x81D4FA), true);
    m.Put(7, 4, 6, Color::White(), true);
    auto& random = m.Random();
    // The sparks are in focus, so the frame has room for them; their range is fixed and does not
    // depend on the wand.
    for (int i = 0; i < 12; ++i) {
        m.Put(random.Between(-6, 8), random.Between(-6, 8), random.Between(3, 11),
              Mix(tip, Color::White(), 0.5f), true);
    }
    m.Box(3, -7, 1, 3, -7, 2, C(0x5D4037));
    m.Box(2, -7, 3, 4, -7, 3, C(0x8E24AA));
    m.Put(3, -7, 4, C(0xFFF8E1));
}

void MechRobots(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 11, 11, C(0x5E6B73));
    m.SetFocus(false);
    for (int x = -11; x <= 11; x += 4) {
        m.Box(x, -11, 0, x, 11, 0, C(0xF2C230));
    }
    m.SetFocus(true);
    const std::array<Color, 3> armours = {C(0xB0BEC5), C(0x546E7A), C(0xD84315)};
    const Color metal = Pick(armours, variant);
    const Color dark = C(0x37474F);
    // Both legs come from one loop with the lower y of each: -3 and 2 cover y = -3 to -2 and 2 to
    // 3, mirrored about the middle. Foot, shin and thigh end at z = 7, where the trunk starts at
    // 8.
    for (int y0 : {-3, 2}) {
        m.Box(-1, y0, 1, 2, y0 + 1, 1, dark);
        m.Box(0, y0, 2, 1, y0 + 1, 5, metal);
        m.Box(-1, y0, 6, 0, y0 + 1, 7, dark);
    }
    m.Box(-2, -3, 8, 2, 3, 12, metal);
    m.Box(3, -1, 10, 3, 1, 11, C(0x4DD0E1), true);
    m.Box(3, -3, 9, 3, 3, 9, C(0xFFB300));
    // The arms occupy y = -5 to -4 and 4 to 5, right beside the trunk, which ends at -3 and 3. The
    // red launcher further down rests on the shoulder of the +y arm.
    for (int y0 : {-5, 4}) {
        m.Box(-1, y0, 11, 1, y0 + 1, 12, dark);
        m.Box(0, y0, 7, 1, y0 + 1, 10, metal);
    }
    m.Box(-1, 4, 13, 1, 5, 14, C(0xC62828));
    m.Put(2, 4, 14, C(0xFFEB3B), true);
    m.Put(2, 5, 14, C(0xFFEB3B), true);
    m.Box(-1, -1, 13, 1, 1, 14, metal);
    m.Box(2, -1, 14, 2, 1, 14, C(0xFF1744), true);
    // Helper robots of copper.
    for (int i = 0; i < 2 + variant % 2; ++i) {
        const int x = 4 + i * 3;
        const int y = 5 - i * 4;
        m.Box(x, y, 1, x + 1, y + 1, 2, C(0xC87533));
        m.Box(x, y, 3, x + 1, y + 1, 3, C(0xD9894A));
        m.Put(x + 1, y, 3, C(0x4DD0E1), true);
        m.Put(x, y, 4, C(0x8D6E63));
    }
}

void AdventurerBackpacks(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 10, 10, p.grass);
    Scatter(m, 10, 10, {p.leaves}, 16);
    const std::array<Color, 3> leathers = {C(0x8B5A2B), C(0x556B2F), C(0x7B3F00)};
    const Color leather = Pick(leathers, variant);
    const Color dark = Scaled(leather, 0.7f);
    const Color gold = C(0xE0B040);
    // The large expedition pack with a pocket, a flap, a water tank and a rolled sleeping bag.
    m.Box(-2, -2, 1, 2, 1, 7, leather);
    m.Box(-1, 2, 2, 1, 2, 4, dark);
    m.Put(0, 2, 4, gold);
    m.Box(-2, -2, 7, 2, 2, 7, dark);
    m.Box(-2, 2, 6, 2, 2, 6, dark);
    m.Put(0, 2, 6, gold);
    m.Box(3, -1, 2, 3, 0, 5, C(0x4FC3F7));
    m.Box(-3, -2, 8, 3, -1, 8, C(0x1E88E5));
    m.Box(-3, -2, 9, 3, -2, 9, C(0x1976D2));
    // The medium pack and the small pouch.
    m.Box(5, 3, 1, 7, 4, 4, Scaled(leather, 1.1f));
    m.Box(5, 5, 2, 7, 5, 3, dark);
    m.Put(6, 5, 3, gold);
    m.Box(-5, 4, 1, -4, 5, 2, Scaled(leather, 1.2f));
    m.Put(-4, 5, 2, gold);
    m.SetFocus(false);
    // A tent and a campfire.
    for (int z = 1; z <= 4; ++z) {
        // The two sides of the tent lean together: 3 cells from the middle at z = 1 and 0 at z =
        // 4, where both boxes meet and the second colour forms the ridge.
        const int half = 4 - z;
        m.Box(-8, -8 - half, z, -3, -8 - half, z, C(0x2E7D32));
        m.Box(-8, -8 + half, z, -3, -8 + half, z, C(0x388E3C));
    }
    m.Box(6, -5, 1, 8, -5, 1, C(0x5D4037));
    m.Box(7, -6, 1, 7, -4, 1, C(0x5D4037));
    m.Put(7, -5, 2, C(0xFF9100), true);
    m.SetFocus(true);
}

// ---- Looks of the world -------------------------------------------------------------------------

void LushBiomes(VoxelModel& m, const Palette& p, int variant) {
    Ground(m, p, 13, 13, p.grass);
    Scatter(m, 13, 13, {C(0xF06292), C(0xFFEB3B), C(0xBA68C8), C(0xFFFFFF)}, 60);
    auto& random = m.Random();
    // The scenery here is added with focus on, as Scatter left it, so the whole landscape counts
    // in the framing.
    m.Box(3, 3, 0, 8, 7, 0, C(0x3FA7D6));
    m.Put(5, 4, 0, C(0x66BB6A));
    m.Put(7, 6, 0, C(0x66BB6A));
    const Color bark = C(0x6D4C41);
    const struct {
        Color trunk;
        Color leaves;
    } kinds[4] = {{bark, C(0xE65100)},
                  {C(0xEDE7DC), C(0x9CCC65)},
                  {C(0x7A3E2A), C(0x1B5E20)},
                  {bark, C(0xF8A5C2)}};
    for (int i = 0; i < 9; ++i) {
        const int x = random.Between(-11, 11);
        const int y = random.Between(-11, 11);
        // Leaves out trunks on the pond, which covers x = 3 to 8 and y = 3 to 7, and on a margin
        // of one cell around it. A skipped turn is not made up for, so nine is the upper limit for
        // the trees.
        if (x > 1 && y > 1 && x < 10 && y < 9) {
            continue;
        }
        const auto& kind = kinds[(i + variant) % 4];
        // Index 2 is tied to the order of `kinds`: that entry becomes a slim tree 7 high with
        // radius 2, while the others draw their size at random. Move this test along when entries
        // are reordered.
        const bool redwood = (i + variant) % 4 == 2;
        Tree(m, x, y, 1, kind.trunk, kind.leaves, redwood ? 7 : random.Between(3, 4),
             redwood ? 2 : random.Between(2, 3));
    }
    for (int i = 0; i < 3; ++i) {
        // These bounds keep the mushrooms, whose caps reach one cell further, to the side of the
        // pond.
        const int x = random.Between(-10, 0);
        const int y = random.Between(2, 10);
        m.Put(x, y, 1, C(0xEEEEEE));
        m.Box(x - 1, y - 1, 2, x + 1, y + 1, 2, C(0xD32F2F));
        m.Put(x, y, 2, C(0xFFFFFF));
    }
}

void SunriseShaders(VoxelModel& m, const Palette& p, int variant) {
    (void)variant;
    Ground(m, p, 14, 14, p.grass);
    // A lake that catches the light.
    m.SetFocus(false);
    m.Box(-2, 0, 0, 13, 13, 0, C(0x3D7FB8));
    for (int i = 0; i < 10; ++i) {
        // The glitter runs diagonally over the lake in a broken line: i = 0 lands on (2, 2), 4 on
        // (6, 5) and 9 on (11, 6). The highest y is 8, so the cells all stay within the water.
        m.Put(2 + i, 2 + i / 2 + (i % 3), 0, Mix(p.sun, C(0x3D7FB8), 0.3f), true);
    }
    // Hills behind.
    Mountain(m, p, -10, -10, 9, 5);
    Mountain(m, p, 2, -12, 6, 4);
    Mountain(m, p, -12, 3, 5, 3);
    m.SetFocus(true);
    auto& random = m.Random();
    for (int i = 0; i < 6; ++i) {
        // Trunks keep to x = -3 and below, since the lake begins at -2.
        const int x = random.Between(-12, -3);
        const int y = random.Between(-3, 12);
        Tree(m, x, y, 1, Scaled(p.dirt, 0.7f), p.leaves, random.Between(3, 5), 2);
    }
    // A cottage with lit windows.
    m.Box(-3, -6, 1, 1, -3, 3, C(0xD7C4A5));
    m.Put(1, -5, 2, C(0xFFD180), true);
    m.Put(-1, -3, 2, C(0xFFD180), true);
    for (int z = 4; z <= 5; ++z) {
        // The roof takes one cell off both long sides in its second layer and so closes to a low
        // ridge of two cells.
        m.Box(-3, -6 + (z - 4), z, 1, -3 - (z - 4), z, C(0xA1402C));
    }
    m.Box(-2, -6, 6, -2, -6, 7, C(0x616161));
}

// ---- Textures -----------------------------------------------------------------------------------

enum class Material { Planks, Bricks, Stone, Log, Cobble, Deepslate, Grass };

// Gives the colour of one cube of a block at u, v across and w up, counted from 0. The side
// patterns use u + v: on any side face one of the two is constant, so the same formula runs along
// all four faces.
Color TexelOf(Material material, int u, int v, int w, int size, SeededRandom& random) {
    // Drawn before the material is looked at, so a cube takes this draw even where its colour
    // ignores it. Stone and the upper side edge of grass take a second one.
    const float noise = random.Range(0.9f, 1.08f);
    const bool top = w == size - 1;
    switch (material) {
        case Material::Planks: {
            const int board = w / 2;
            // A board is one light and one dark layer high. The upright joint comes each 8 cells
            // and moves by 3 per board: at u + v = 0 or 8 on the first board and at 5 or 13 on the
            // second.
            const bool seam = w % 2 == 1 || (u + v + board * 3) % 8 == 0;
            return Scaled(C(0xB8864B), (seam ? 0.7f : 1.0f) * noise * (board % 2 ? 0.94f : 1.0f));
        }
        case Material::Bricks: {
            const int row = w / 2;
            // Bricks are 3 cells long with 1 of mortar, and odd rows are shifted by half of that:
            // joints at 0 and 4 in one row, at 2 and 6 in the next.
            const bool mortar = w % 2 == 1 || (u + v + (row % 2) * 2) % 4 == 0;
            return mortar ? Scaled(C(0xC9BBA8), noise) : Scaled(C(0xA0473A), noise);
        }
        case Material::Stone:
            return Scaled(C(0x8C8C8C), random.Chance(0.15f) ? 0.78f : noise);
        case Material::Log: {
            if (top) {
                // The rings are whole distances from the middle of the top face. The centre of 3.5
                // fits cells 0 to 7, so this pattern expects a block of size 8. Cells at distance
                // 3 or more are bark.
                const int ring = static_cast<int>(
                    std::hypot(static_cast<float>(u) - 3.5f, static_cast<float>(v) - 3.5f));
                return ring >= 3 ? C(0x5C4327)
                                 : Scaled(ring % 2 ? C(0xC29A5B) : C(0xA57C45), noise);
            }
            // There is no w in the pattern, so the dark grooves run upright along the trunk.
            return Scaled(C(0x5C4327), ((u + v) % 3 == 0 ? 0.75f : 1.0f) * noise);
        }
        case Material::Cobble: {
            const bool crack = (u * 7 + v * 5 + w * 3) % 5 == 0;
            return Scaled(C(0x7E7E7E), crack ? 0.6f : noise * ((u + w) % 4 < 2 ? 1.05f : 0.92f));
        }
        case Material::Deepslate:
            return Scaled(C(0x4A4A52), (w % 3 == 0 ? 0.8f : 1.0f) * noise);
        case Material::Grass:
            if (top) {
                return Scaled(C(0x6DBE45), noise);
            }
            // The top layer has returned already, so the first test leaves the layer right below
            // it. There about 60 percent of the cells are green, which makes the grass hang over
            // the edge unevenly.
            return w >= size - 2 && random.Chance(0.6f) ? Scaled(C(0x5FA83C), noise)
                                                        : Scaled(C(0x8B5A2B), noise);
    }
    // The switch returns for each listed material, so this is reached just by a value outside the
    // enum; the loud magenta makes that visible.
    return C(0xFF00FF);
}

// One game block drawn as `size` cubes a side, so its texture shows; only its shell is built.
void BigBlock(VoxelModel& m, Material material, int x0, int y0, int z0, int size) {
    for (int w = 0; w < size; ++w) {
        for (int v = 0; v < size; ++v) {
            for (int u = 0; u < size; ++u) {
                // For size 8 the shell has 512 - 216 = 296 cubes. Inner cells are skipped before
                // TexelOf is called and so use no random draws.
                const bool shell =
                    u == 0 || v == 0 || w == 0 || u == size - 1 || v == size - 1 || w == size - 1;
                if (shell) {
                    m.Put(x0 + u, y0 + v, z0 + w, TexelOf(material, u, v, w, size, m.Random()));
                }
            }
        }
    }
}

void StoneWoodHd(VoxelModel& m, const Palette& p, int variant) {
    (void)p;
    const int n = 8;
    m.SetFocus(false);
    for (int by = -2; by <= 1; ++by) {
        for (int bx = -2; bx <= 1; ++bx) {
            // The blocks are sunk by their own height, so the grass surface is at z = -1 and the
            // blocks on show stand from z = 0, one lower than in the other scenes.
            BigBlock(m, Material::Grass, bx * n, by * n, -n, n);
        }
    }
    m.SetFocus(true);
    const std::array<Material, 5> order = {Material::Planks, Material::Bricks, Material::Log,
                                           Material::Cobble, Material::Deepslate};
    // Three or four neighbouring entries of a list of five are used, so no material from it
    // appears twice in one picture. Stone is added apart from the list, on top of the first block.
    BigBlock(m, Pick(order, variant), -n, -n, 0, n);
    BigBlock(m, Pick(order, variant + 1), 0, -n, 0, n);
    BigBlock(m, Pick(order, variant + 2), -n, 0, 0, n);
    BigBlock(m, Material::Stone, -n, -n, n, n);
    // The fourth block closes the square in even variants; odd ones leave that corner open, which
    // shows inner faces of the others.
    if (variant % 2 == 0) {
        BigBlock(m, Pick(order, variant + 3), 0, 0, 0, n);
    }
}

// The two flags follow the order in Subject: first underwater, then daylight. Keep the array size
// in step with the rows: too many do not compile, while too few leave entries with an empty name
// and no builder. An entry may have a null builder, as the last one does, so test it before
// calling.
const std::array<Subject, 24> Subjects = {{
    {"cars", StreetRacers},
    {"trains", SteamTrains},
    {"airships", AirshipFleet},
    {"submarine", OceanDepths, true},
    {"dragons", DragonRiders},
    {"pets", PocketPets},
    {"dinosaurs", DinoWorld},
    {"frost", FrostExpansion},
    {"castle", KingdomCastles},
    {"sky-castle", SkyCastle},
    {"pagoda", CherryVillage},
    {"haunted", HorrorNights},
    {"furniture", ModernFurniture},
    {"kitchen", HarvestKitchen},
    {"tools", NetheriteTools},
    {"weapons", MedievalWeapons},
    {"gems", GemOres},
    {"wands", ArcaneWands},
    {"mechs", MechRobots},
    {"backpacks", AdventurerBackpacks},
    {"biomes", LushBiomes},
    {"landscape", SunriseShaders, false, true},
    {"textures", StoneWoodHd},
    {"interface", nullptr},
}};

}  // namespace

// Compares whole names in table order and returns null for an unknown one. The pointer leads into
// the constant table, so it stays valid for the run of the program and must not be freed. A found
// subject can still have no builder.
const Subject* SubjectModels::Find(std::string_view name) {
    for (const auto& subject : Subjects) {
        if (subject.name == name) {
            return &subject;
        }
    }
    return nullptr;
}

// Returns the names in table order, including those of subjects without a builder. The vector
// belongs to the caller, and the views point at string literals, so they remain valid after it is
// gone.
std::vector<std::string_view> SubjectModels::Names() {
    std::vector<std::string_view> names;
    for (const auto& subject : Subjects) {
        names.push_back(subject.name);
    }
    return names;
}

}  // namespace content
