#pragma once
// How far apart two world shapes are, and along which direction: the signed distance between
// their outlines (negative while they overlap, then minus the depth) and the unit normal that
// points from `b` towards `a`. Moving `a` by normal x -distance separates an overlapping pair by
// the shortest way (for two boxes along one axis). Pure functions.

#include "engine/physics/WorldShape.h"

namespace engine {

struct Separation {
    float distance = 0.0f;
    Vector2 normal{0.0f, 1.0f};
};

class ShapeGeometry {
public:
    static Separation Between(const WorldShape& a, const WorldShape& b);
    static bool ContainsPoint(const WorldShape& shape, Vector2 point);
};

}  // namespace engine
