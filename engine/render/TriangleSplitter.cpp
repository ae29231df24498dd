/*
 * Cuts triangles into smaller ones until the bounding box of each, multiplied by the texture size,
 * fits MaxExtentProduct or the depth limit is reached. Append walks the index list and AppendSplit
 * recurses, adding finished pieces to the output vectors, which keep what they already held.
 */
#include "engine/render/TriangleSplitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// 4^8 pieces reduce any picture within the size limits at any render scale far enough.
constexpr int DeepestSplit = 8;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mix = [](Uint8 first, Uint8 second) {
        // The sum is taken as int so it cannot overflow eight bits, and halves round up: 10 and 13
        // give 12.
        return static_cast<Uint8>((static_cast<int>(first) + static_cast<int>(second) + 1) / 2);
    };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

bool SmallEnough(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double texture) {
    const double width = std::max({a.position.x, b.position.x, c.position.x}) -
                         std::min({a.position.x, b.position.x, c.position.x});
    const double height = std::max({a.position.y, b.position.y, c.position.y}) -
                          std::min({a.position.y, b.position.y, c.position.y});
    // Adding 1 to each side keeps a flat triangle from counting as zero. A 99x99 box with texture
    // 10 gives 100,000; after one split its pieces give 50.5 * 50.5 * 10, about a quarter.
    return (width + 1.0) * (height + 1.0) * texture <= TriangleSplitter::MaxExtentProduct;
}

void AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double texture,
                 int depth, std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) {
    if (depth >= DeepestSplit || SmallEnough(a, b, c, texture)) {
        // Each piece gets three vertices of its own, indexed from the current end of the output.
        const int first = static_cast<int>(outVertices.size());
        for (const SDL_Vertex* vertex : {&a, &b, &c}) {
            // Clamping waits until here so that midpoints come from the original coordinates:
            // between 0 and 1.5 the middle is 0.75, whereas clamping first would give 0.5 and
            // shift the picture.
            SDL_Vertex clamped = *vertex;
            clamped.tex_coord.x = TriangleSplitter::ClampTextureCoordinate(clamped.tex_coord.x);
            clamped.tex_coord.y = TriangleSplitter::ClampTextureCoordinate(clamped.tex_coord.y);
            outVertices.push_back(clamped);
        }
        outIndices.insert(outIndices.end(), {first, first + 1, first + 2});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b);
    const SDL_Vertex bc = Midpoint(b, c);
    const SDL_Vertex ca = Midpoint(c, a);
    // Three corner pieces and the middle one cover the triangle exactly, each in the winding order
    // of the original.
    AppendSplit(a, ab, ca, texture, depth + 1, outVertices, outIndices);
    AppendSplit(ab, b, bc, texture, depth + 1, outVertices, outIndices);
    AppendSplit(ca, bc, c, texture, depth + 1, outVertices, outIndices);
    AppendSplit(ab, bc, ca, texture, depth + 1, outVertices, outIndices);
}
}  // namespace

float TriangleSplitter::ClampTextureCoordinate(float value) {
    // NaN fails both comparisons and becomes 0 as well; adding 0 turns -0 into +0.
    if (!(value > 0.0f)) {
        return 0.0f;
    }
    return std::min(value, 1.0f) + 0.0f;
}

// The input spans must not view the output vectors, which may reallocate as they grow. Every index
// must lie within `vertices`, as none is checked.
void TriangleSplitter::Append(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                              int textureSize, std::vector<SDL_Vertex>& outVertices,
                              std::vector<int>& outIndices) {
    // Zero or negative sizes count as 1, so the product still reflects the triangle's extent.
    const double texture = std::max(1, textureSize);
    // Leftover indices that form no full triangle are ignored: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto at = [&](std::size_t k) -> const SDL_Vertex& {
            return vertices[static_cast<std::size_t>(indices[k])];
        };
        AppendSplit(at(i), at(i + 1), at(i + 2), texture, 0, outVertices, outIndices);
    }
}

}  // namespace engine
