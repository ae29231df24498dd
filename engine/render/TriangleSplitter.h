#pragma once
// Prepares triangles for SDL's software rasteriser. Its textured path reads outside the texture,
// and crashes, once a triangle's bounding box area times the texture's larger side grows past
// about 2^29, which a full-screen picture at render scale 1 already reaches; so triangles are
// split (into four at their edge midpoints, colours and texture coordinates interpolated) until
// each stays well below that. Texture coordinates are clamped to 0..1, and -0 becomes 0, because
// the renderer refuses anything outside. Pure functions.

#include <SDL.h>

#include <span>
#include <vector>

namespace engine {

class TriangleSplitter {
public:
    // Bounding box width x height x texture size allowed for one triangle: a quarter of the
    // smallest product seen to crash.
    static constexpr double MaxExtentProduct = 134217728.0;  // 2^27

    // Appends the triangles of `indices` over `vertices`, split and clamped, to the outputs.
    // `textureSize` is the texture's larger side, 0 without a texture.
    static void Append(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                       int textureSize, std::vector<SDL_Vertex>& outVertices,
                       std::vector<int>& outIndices);
    // The coordinate clamped to 0..1, never -0.
    static float ClampTextureCoordinate(float value);
};

}  // namespace engine
