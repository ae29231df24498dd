/*
 * Checks when a run of triangles is recognised as one upright rectangle of a single colour, which
 * can be drawn without the general rasteriser. The matching cases are recorded through DrawList,
 * so they follow the vertex and index order it really produces. The mismatches are built by hand,
 * each breaking one condition, and must give no quad.
 */
#include "engine/render/AxisAlignedQuad.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// Looks at the first command alone, and at(0) fails the test if nothing was recorded. The indices
// are narrowed to that command while the vertices stay whole, because indices count from the start
// of the list's vertices.
std::optional<AxisAlignedQuad> MatchOnly(const DrawList& list, bool textured) {
    const DrawCommand& command = list.Commands().at(0);
    return AxisAlignedQuad::Match(
        list.Vertices(), std::span(list.Indices()).subspan(command.firstIndex, command.indexCount),
        textured);
}

TEST(AxisAlignedQuad, PlainRectangleMatches) {
    DrawList list;
    list.AddRect({10, 20, 30, 40}, Color(1, 0, 0, 0.5f));
    const auto quad = MatchOnly(list, false);
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->area, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(quad->color, Color(1, 0, 0, 0.5f));
}

TEST(AxisAlignedQuad, TexturedQuadKeepsItsRegion) {
    DrawList list;
    // The corners go round the rectangle, and the texture region must come back as the same x, y,
    // width and height that went in.
    const Vector2 corners[4] = {{0, 0}, {0, 10}, {20, 10}, {20, 0}};
    list.AddQuad(corners, Color::White(), nullptr, {0.25f, 0.5f, 0.5f, 0.25f});
    const auto quad = MatchOnly(list, true);
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->uv, (Rect{0.25f, 0.5f, 0.5f, 0.25f}));
}

struct Mismatch {
    std::string name;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool textured;
};

// The defaults keep a case to what it is about: white corners, and texture coordinates left at
// zero where no texture is used.
DrawVertex V(float x, float y, float u = 0, float v = 0, Color color = Color::White()) {
    return {{x, y}, color, {u, v}};
}

class AxisAlignedQuadMismatch : public testing::TestWithParam<Mismatch> {};

TEST_P(AxisAlignedQuadMismatch, IsLeftToTheRasteriser) {
    EXPECT_FALSE(
        AxisAlignedQuad::Match(GetParam().vertices, GetParam().indices, GetParam().textured));
}

// "Rotated" is a true square with sides (-2, 10) and (10, 2), so only its angle rules it out. In
// "MirroredTexture" u falls from 1 to 0 as x grows. In "TrianglesShareAnEdgeNotADiagonal" both
// triangles contain the side from (0, 10) to (10, 10), so they overlap and leave part of the
// square bare.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisAlignedQuadMismatch,
    testing::Values(
        Mismatch{"Rotated", {V(0, 0), V(-2, 10), V(8, 12), V(10, 2)}, {0, 1, 2, 0, 2, 3}, false},
        Mismatch{"ColourPerCorner",
                 {V(0, 0), V(0, 10, 0, 0, Color(1, 0, 0)), V(10, 10), V(10, 0)},
                 {0, 1, 2, 0, 2, 3},
                 false},
        Mismatch{"MirroredTexture",
                 {V(0, 0, 1, 1), V(0, 10, 1, 0), V(10, 10, 0, 0), V(10, 0, 0, 1)},
                 {0, 1, 2, 0, 2, 3},
                 true},
        Mismatch{"SkewedTexture",
                 {V(0, 0, 0, 1), V(0, 10, 0.2f, 0), V(10, 10, 1, 0), V(10, 0, 1, 1)},
                 {0, 1, 2, 0, 2, 3},
                 true},
        Mismatch{"TrianglesShareAnEdgeNotADiagonal",
                 {V(0, 0), V(0, 10), V(10, 10), V(10, 0)},
                 {0, 1, 2, 1, 2, 3},
                 false},
        Mismatch{"OneTriangle", {V(0, 0), V(0, 10), V(10, 10)}, {0, 1, 2}, false},
        Mismatch{"NoArea", {V(0, 0), V(0, 0), V(10, 0), V(10, 0)}, {0, 1, 2, 0, 2, 3}, false}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
