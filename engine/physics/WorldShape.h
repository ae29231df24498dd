#pragma once
// A physics shape placed in world space, as plain numbers: an axis-aligned box (centre and half
// extents) or a circle (centre and radius). The geometry between two of them is in
// ShapeGeometry.

#include "engine/core/Math.h"

namespace engine {

struct WorldShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfSize;     // Box
    float radius = 0.0f;  // Circle

    static WorldShape Box(Vector2 center, Vector2 size) {
        return {Kind::Box, center, size * 0.5f, 0.0f};
    }
    static WorldShape Circle(Vector2 center, float radius) {
        return {Kind::Circle, center, {radius, radius}, radius};
    }

    // Axis-aligned bounds.
    Rect Bounds() const {
        return {center.x - halfSize.x, center.y - halfSize.y, halfSize.x * 2.0f, halfSize.y * 2.0f};
    }
};

}  // namespace engine
