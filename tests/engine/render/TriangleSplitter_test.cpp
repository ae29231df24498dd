/*
 * Checks the step that cuts textured triangles into pieces small enough for the rasteriser. Append
 * reads vertices and index triples and fills a separate vertex list and index list, which the
 * tests examine for size, coverage and texture coordinates. Its third argument scales the size
 * limit, and 0 stands for triangles without a texture.
 */
#include "engine/render/TriangleSplitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

SDL_Vertex At(float x, float y, float u, float v) {
    return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

// Half the cross product of two edges; the absolute value makes the winding irrelevant. For (0,0),
// (10,0), (0,10) that is 10 * 10 * 0.5 = 50.
float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) *
           0.5f;
}

TEST(TriangleSplitter, SmallTrianglesPassWithCoordinatesClamped) {
    // Three coordinates lie a rounding error outside 0 to 1 or carry a negative zero; 0.25 must
    // come through untouched.
    const std::vector<SDL_Vertex> vertices = {At(0, 0, -0.0f, -1e-7f), At(10, 0, 1.0000001f, 0.5f),
                                              At(0, 10, 0.25f, 1.0f)};
    std::vector<SDL_Vertex> out;
    std::vector<int> indices;
    TriangleSplitter::Append(vertices, std::vector<int>{0, 1, 2}, 64, out, indices);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    // Negative zero compares equal to zero, so only the sign bit can show that it was replaced.
    EXPECT_FALSE(std::signbit(out[0].tex_coord.x)) << "-0 is refused by the renderer";
    EXPECT_EQ(out[0].tex_coord.y, 0.0f);
    EXPECT_EQ(out[1].tex_coord.x, 1.0f);
    EXPECT_EQ(out[2].tex_coord.x, 0.25f);
}

// A full-screen picture at render scale 1 is the case that crashed the rasteriser.
TEST(TriangleSplitter, LargeTexturedTrianglesComeBackInSafePieces) {
    const std::vector<SDL_Vertex> vertices = {At(0, 0, 0, 0), At(2000, 0, 1, 0),
                                              At(2000, 2000, 1, 1), At(0, 2000, 0, 1)};
    std::vector<SDL_Vertex> out;
    std::vector<int> indices;
    TriangleSplitter::Append(vertices, std::vector<int>{0, 1, 2, 0, 2, 3}, 512, out, indices);
    // Two triangles went in as 6 indices, so more than 6 proves that something was cut.
    ASSERT_GT(indices.size(), 6u);
    float area = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const SDL_Vertex& a = out[indices[i]];
        const SDL_Vertex& b = out[indices[i + 1]];
        const SDL_Vertex& c = out[indices[i + 2]];
        const float width = std::max({a.position.x, b.position.x, c.position.x}) -
                            std::min({a.position.x, b.position.x, c.position.x});
        const float height = std::max({a.position.y, b.position.y, c.position.y}) -
                             std::min({a.position.y, b.position.y, c.position.y});
        // The double 1.0 lifts the product out of float, so rounding cannot hide a piece slightly
        // over the limit.
        EXPECT_LE((width + 1.0) * (height + 1.0) * 512, TriangleSplitter::MaxExtentProduct);
        // Areas are never negative, so a gap lowers the sum and an overlap raises it; neither
        // winding can cancel the other.
        area += Area(a, b, c);
    }
    EXPECT_NEAR(area, 2000.0f * 2000.0f, 1.0f) << "the pieces cover the quad exactly";
    // Coordinates stay where the picture maps them: u = x / 2000, v = y / 2000.
    for (const SDL_Vertex& vertex : out) {
        EXPECT_NEAR(vertex.tex_coord.x, vertex.position.x / 2000.0f, 1e-5f);
        EXPECT_NEAR(vertex.tex_coord.y, vertex.position.y / 2000.0f, 1e-5f);
    }
}

TEST(TriangleSplitter, PlainColourTrianglesAreNotSplit) {
    // Larger than the triangles cut above, so only the 0 passed below can explain why it stays
    // whole.
    const std::vector<SDL_Vertex> vertices = {At(0, 0, 0, 0), At(4000, 0, 0, 0), At(0, 4000, 0, 0)};
    std::vector<SDL_Vertex> out;
    std::vector<int> indices;
    TriangleSplitter::Append(vertices, std::vector<int>{0, 1, 2}, 0, out, indices);
    EXPECT_EQ(indices.size(), 3u);
}

}  // namespace
}  // namespace engine
