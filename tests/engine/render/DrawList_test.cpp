/*
 * Adds a good rectangle and then a bad batch, and checks that the refusal leaves the rectangle's
 * command, vertices and indices as they were.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

TEST(DrawListTest, BatchWithIndexOutsideItsVerticesIsRefusedWhole) {
    DrawList list;
    list.AddRect({0.0f, 0.0f, 10.0f, 10.0f}, Color::White());
    const DrawVertex vertices[3] = {};
    // Three vertices allow indices 0 to 2, so 3 is the first one outside.
    const std::uint32_t indices[3] = {0, 1, 3};
    EXPECT_THROW(list.AddTriangles(vertices, 3, indices, 3), std::out_of_range);

    EXPECT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands().front().indexCount, 6u);
    EXPECT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Indices().size(), 6u);
}

}  // namespace
}  // namespace engine
