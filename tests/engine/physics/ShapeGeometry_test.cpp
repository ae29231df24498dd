/*
 * Table-driven checks of the signed gap and direction that ShapeGeometry::Between reports for
 * boxes and circles, plus point containment. Each row of SeparationCases becomes one run of
 * SeparationTest, which compares distance and normal within a small tolerance. The expected
 * distance is positive for shapes apart, zero when they touch and minus the overlap depth
 * otherwise.
 */
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace engine {
namespace {

struct SeparationCase {
    const char* name;
    WorldShape a;
    WorldShape b;
    float distance;
    Vector2 normal;
};

// googletest finds this overload by argument-dependent lookup and prints the case name rather than
// the raw bytes of the struct.
void PrintTo(const SeparationCase& c, std::ostream* out) {
    *out << c.name;
}

// Defined before the table because its rows read it during initialisation. The diagonal boxes have
// nearest corners (2, 2) and (1, 1), so the gap is the length of (1, 1).
const float Root2 = std::sqrt(2.0f);

// Boxes take a centre and full sizes. In CircleCentreInsideBoxNearTheTop the top edge is at 1 and
// the centre 0.2 below it, so leaving takes 0.2 plus the radius 0.5, giving -0.7.
const SeparationCase SeparationCases[] = {
    {"BoxesApartAlongX",
     WorldShape::Box({3, 0}, {2, 2}),
     WorldShape::Box({0, 0}, {2, 2}),
     1.0f,
     {1, 0}},
    {"BoxesTouchingEdges",
     WorldShape::Box({0, 2}, {2, 2}),
     WorldShape::Box({0, 0}, {2, 2}),
     0.0f,
     {0, 1}},
    {"BoxSunkIntoFloor",
     WorldShape::Box({0, 0.9f}, {1, 1}),
     WorldShape::Box({0, 0}, {4, 1}),
     -0.1f,
     {0, 1}},
    {"BoxPushedIntoWallFromTheLeft",
     WorldShape::Box({-0.9f, 0}, {1, 1}),
     WorldShape::Box({0, 0}, {1, 4}),
     -0.1f,
     {-1, 0}},
    {"BoxesApartDiagonally",
     WorldShape::Box({3, 3}, {2, 2}),
     WorldShape::Box({0, 0}, {2, 2}),
     Root2,
     {1 / Root2, 1 / Root2}},
    {"CirclesApart", WorldShape::Circle({5, 0}, 1), WorldShape::Circle({0, 0}, 2), 2.0f, {1, 0}},
    {"CirclesOverlapping",
     WorldShape::Circle({0, -2}, 1),
     WorldShape::Circle({0, 0}, 2),
     -1.0f,
     {0, -1}},
    {"CircleRestingOnBox",
     WorldShape::Circle({0, 1.5f}, 0.5f),
     WorldShape::Box({0, 0}, {4, 2}),
     0.0f,
     {0, 1}},
    {"CircleCentreInsideBoxNearTheTop",
     WorldShape::Circle({0, 0.8f}, 0.5f),
     WorldShape::Box({0, 0}, {4, 2}),
     -0.7f,
     {0, 1}},
    {"BoxAboveCircleGetsTheFlippedNormal",
     WorldShape::Box({0, 2}, {2, 2}),
     WorldShape::Circle({0, 0}, 0.5f),
     0.5f,
     {0, 1}},
};

class SeparationTest : public ::testing::TestWithParam<SeparationCase> {};

TEST_P(SeparationTest, DistanceAndNormalFromBTowardsA) {
    const SeparationCase& c = GetParam();
    const Separation separation = ShapeGeometry::Between(c.a, c.b);
    EXPECT_NEAR(separation.distance, c.distance, 1e-5f);
    EXPECT_NEAR(separation.normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(separation.normal.y, c.normal.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SeparationTest, ::testing::ValuesIn(SeparationCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ShapeGeometryTest, PointsOnTheOutlineAreOutside) {
    const WorldShape box = WorldShape::Box({0, 0}, {2, 2});
    const WorldShape circle = WorldShape::Circle({0, 0}, 1);
    EXPECT_TRUE(ShapeGeometry::ContainsPoint(box, {0.9f, -0.9f}));
    EXPECT_FALSE(ShapeGeometry::ContainsPoint(box, {1.0f, 0.0f}));
    // The squared length is 0.98 here, just under the squared radius 1; the next point gives 1.28.
    EXPECT_TRUE(ShapeGeometry::ContainsPoint(circle, {0.7f, 0.7f}));
    EXPECT_FALSE(ShapeGeometry::ContainsPoint(circle, {0.8f, 0.8f}));
}

}  // namespace
}  // namespace engine
