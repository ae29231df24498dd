/*
 * Recognises two triangles that together form an upright, single-coloured rectangle and returns
 * its position, size, colour and texture area. Match narrows the input in stages: six indices
 * naming four vertices, a box around them, one vertex on each corner, a shared diagonal, and for
 * textured quads texture coordinates that run straight along the edges. The later stages rely on
 * the earlier ones, and the first that fails returns nothing.
 */
#include "engine/render/AxisAlignedQuad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {
bool Near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}
}  // namespace

std::optional<AxisAlignedQuad> AxisAlignedQuad::Match(std::span<const DrawVertex> vertices,
                                                      std::span<const std::uint32_t> indices,
                                                      bool textured) {
    if (indices.size() != 6) {
        return std::nullopt;
    }
    std::array<std::uint32_t, 4> distinct{};
    std::size_t count = 0;
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            return std::nullopt;
        }
        if (std::find(distinct.begin(), distinct.begin() + count, index) ==
            distinct.begin() + count) {
            // A fifth different vertex cannot belong to a rectangle; refusing it here also keeps
            // the write below inside the array.
            if (count == 4) {
                return std::nullopt;
            }
            distinct[count++] = index;
        }
    }
    if (count != 4) {
        return std::nullopt;
    }
    float left = vertices[distinct[0]].position.x;
    float right = left;
    float bottom = vertices[distinct[0]].position.y;
    float top = bottom;
    for (std::uint32_t index : distinct) {
        left = std::min(left, vertices[index].position.x);
        right = std::max(right, vertices[index].position.x);
        bottom = std::min(bottom, vertices[index].position.y);
        top = std::max(top, vertices[index].position.y);
    }
    // Written as negated comparisons so that a NaN extent is refused as well as a box that is too
    // thin.
    if (!(right - left > Tolerance) || !(top - bottom > Tolerance)) {
        return std::nullopt;
    }
    // Corner of each vertex: bit 0 set on the right, bit 1 set at the top.
    std::array<int, 4> cornerOf{};
    int seen = 0;
    const Color color = vertices[distinct[0]].color;
    for (std::size_t i = 0; i < 4; ++i) {
        const DrawVertex& vertex = vertices[distinct[i]];
        const bool atLeft = Near(vertex.position.x, left, Tolerance);
        const bool atRight = Near(vertex.position.x, right, Tolerance);
        const bool atBottom = Near(vertex.position.y, bottom, Tolerance);
        const bool atTop = Near(vertex.position.y, top, Tolerance);
        if ((!atLeft && !atRight) || (!atBottom && !atTop) || vertex.color != color) {
            return std::nullopt;
        }
        // Gives 0 for bottom left, 1 for bottom right, 2 for top left and 3 for top right.
        cornerOf[i] = (atRight ? 1 : 0) | (atTop ? 2 : 0);
        seen |= 1 << cornerOf[i];
    }
    // Two vertices on one corner leave another corner's bit unset: corners 0, 1, 1, 3 give 0b1011.
    if (seen != 0b1111) {
        return std::nullopt;
    }
    const auto corner = [&](std::uint32_t index) {
        return cornerOf[static_cast<std::size_t>(
            std::find(distinct.begin(), distinct.end(), index) - distinct.begin())];
    };
    // The triangles must share exactly one diagonal, so that together they cover the rectangle.
    int shared = 0;
    // With vertices at bottom left, bottom right, top right and top left, the indices 0 1 2 2 3 0
    // share vertices 0 and 2, which are corners 0 and 3, giving 0b1001. Winding is not looked at.
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 3; j < 6; ++j) {
            if (indices[i] == indices[j]) {
                shared |= 1 << corner(indices[i]);
            }
        }
    }
    const bool sharesDiagonal = shared == 0b1001 || shared == 0b0110;
    const bool distinctCorners =
        corner(indices[0]) != corner(indices[1]) && corner(indices[1]) != corner(indices[2]) &&
        corner(indices[0]) != corner(indices[2]) && corner(indices[3]) != corner(indices[4]) &&
        corner(indices[4]) != corner(indices[5]) && corner(indices[3]) != corner(indices[5]);
    if (!sharesDiagonal || !distinctCorners) {
        return std::nullopt;
    }
    AxisAlignedQuad quad{{left, bottom, right - left, top - bottom}, {}, color};
    if (!textured) {
        return quad;
    }
    // u follows x and v follows y (down), one value per edge.
    std::array<float, 2> u{};
    std::array<float, 2> v{};
    std::array<bool, 2> uSet{};
    std::array<bool, 2> vSet{};
    constexpr float UvTolerance = 1e-5f;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 uv = vertices[distinct[i]].uv;
        const int column = cornerOf[i] & 1;
        const int row = (cornerOf[i] >> 1) & 1;
        // Two vertices lie on each edge: the first sets the value, the second must agree with it.
        // A texture turned by 90 degrees fails here, as u then differs along the left edge.
        if ((uSet[column] && !Near(u[column], uv.x, UvTolerance)) ||
            (vSet[row] && !Near(v[row], uv.y, UvTolerance))) {
            return std::nullopt;
        }
        u[column] = uv.x;
        v[row] = uv.y;
        uSet[column] = vSet[row] = true;
    }
    // v[1] is the top edge, v[0] the bottom one.
    if (!(u[1] > u[0]) || !(v[0] > v[1])) {
        // A mirrored texture area or one without extent is refused.
        return std::nullopt;
    }
    // Starts at the top left: u from 0.25 to 0.5 and v from 0.5 at the top to 0.75 at the bottom
    // give 0.25, 0.5, 0.25, 0.25.
    quad.uv = {u[0], v[1], u[1] - u[0], v[0] - v[1]};
    return quad;
}

}  // namespace engine
