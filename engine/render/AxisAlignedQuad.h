#pragma once
// A draw list batch that is a single axis-aligned rectangle of one colour, with an unmirrored
// texture mapping when textured: what the renderer fills or copies instead of rasterising
// triangles. Pure value type.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct AxisAlignedQuad {
    Rect area;  // UI space
    // Texture coordinates of the top-left corner, and the extent to the bottom-right (v down).
    Rect uv;
    Color color;

    // Corners may differ by this much (UI pixels) and still count as lined up.
    static constexpr float Tolerance = 0.01f;

    // Two triangles over four vertices that tile a rectangle; `textured` also requires texture
    // coordinates that follow the axes without mirroring.
    static std::optional<AxisAlignedQuad> Match(std::span<const DrawVertex> vertices,
                                                std::span<const std::uint32_t> indices,
                                                bool textured);
};

}  // namespace engine
