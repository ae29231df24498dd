/*
 * Computes the signed distance and unit normal for each pairing of box and circle, plus point
 * containment. Between picks the routine by kind; the mixed one takes the box first, so one
 * argument order needs its normal turned round. Nothing is stored between calls.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Zero counts as positive, so boxes with equal centres still get a unit normal.
float SignOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

Separation BoxBox(const WorldShape& a, const WorldShape& b) {
    const Vector2 offset = a.center - b.center;
    // Negative while the ranges overlap: half widths of 1 and 1 with centres 1.5 apart give -0.5.
    // If gapY is then -0.2, the boxes part by 0.2 along y.
    const float gapX = std::fabs(offset.x) - (a.halfSize.x + b.halfSize.x);
    const float gapY = std::fabs(offset.y) - (a.halfSize.y + b.halfSize.y);
    if (gapX < 0.0f && gapY < 0.0f) {
        // Overlapping: out along the axis of least depth; ties go up, which lands a body.
        if (gapY >= gapX) {
            return {gapY, {0.0f, SignOf(offset.y)}};
        }
        return {gapX, {SignOf(offset.x), 0.0f}};
    }
    // Side by side (or touching): across the facing sides; otherwise corner to corner.
    if (gapX <= 0.0f) {
        return {gapY, {0.0f, SignOf(offset.y)}};
    }
    if (gapY <= 0.0f) {
        return {gapX, {SignOf(offset.x), 0.0f}};
    }
    // Gaps of 3 and 4 give a distance of 5 between the corners.
    const Vector2 gap{gapX * SignOf(offset.x), gapY * SignOf(offset.y)};
    return {gap.Magnitude(), gap.Normalized()};
}

Separation CircleCircle(const WorldShape& a, const WorldShape& b) {
    const Vector2 offset = a.center - b.center;
    const float length = offset.Magnitude();
    // Nearly equal centres have no usable direction, so up is chosen instead of dividing by almost
    // zero.
    const Vector2 normal = length > 1e-6f ? offset / length : Vector2{0.0f, 1.0f};
    return {length - a.radius - b.radius, normal};
}

// Normal from the box towards the circle.
Separation BoxCircle(const WorldShape& box, const WorldShape& circle) {
    const Vector2 low = box.center - box.halfSize;
    const Vector2 high = box.center + box.halfSize;
    const Vector2 c = circle.center;
    const Vector2 closest{std::clamp(c.x, low.x, high.x), std::clamp(c.y, low.y, high.y)};
    const Vector2 outward = c - closest;
    const float length = outward.Magnitude();
    if (length > 1e-6f) {
        return {length - circle.radius, outward / length};
    }
    // The centre is inside the box: out through the nearest side.
    const float toSide[4] = {c.x - low.x, high.x - c.x, c.y - low.y, high.y - c.y};
    const Vector2 sides[4] = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}};
    // Starting at the top side and replacing it only for a strictly smaller distance lets the top
    // win ties.
    int nearest = 3;
    for (int i = 2; i >= 0; --i) {
        if (toSide[i] < toSide[nearest]) {
            nearest = i;
        }
    }
    // A centre 0.2 from the side with radius 0.5 gives -0.7, enough to bring the whole circle out.
    return {-(toSide[nearest] + circle.radius), sides[nearest]};
}

}  // namespace

Separation ShapeGeometry::Between(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        return BoxBox(a, b);
    }
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        return CircleCircle(a, b);
    }
    if (a.kind == Kind::Circle) {
        return BoxCircle(b, a);
    }
    // BoxCircle's normal runs from a to b here, while callers expect b to a.
    Separation flipped = BoxCircle(a, b);
    flipped.normal = -flipped.normal;
    return flipped;
}

// Strict comparisons leave the outline itself outside.
bool ShapeGeometry::ContainsPoint(const WorldShape& shape, Vector2 point) {
    if (shape.kind == WorldShape::Kind::Circle) {
        return (point - shape.center).SqrMagnitude() < shape.radius * shape.radius;
    }
    const Vector2 offset = point - shape.center;
    return std::fabs(offset.x) < shape.halfSize.x && std::fabs(offset.y) < shape.halfSize.y;
}

}  // namespace engine
