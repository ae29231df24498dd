/*
 * Holds a 2D transform as a 2x2 matrix plus a translation, builds it from its parts, and applies,
 * chains, inverts and reads it back.
 */
#pragma once
// 2D affine transform (rotation, scale, translation) mapping local points to parent or world space.

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
    // | a c tx |
    // | b d ty |
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scales first, then rotates, then translates: with 90 degrees, scale (2, 1) and no
    // translation, (1, 0) becomes (2, 0) and then (0, 2).
    static Affine2 Compose(Vector2 translation, float rotationDegrees, Vector2 scale) {
        float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y,
                cosine * scale.y, translation.x,  translation.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // The right-hand transform acts first, so parent * child maps the child's local points to the
    // parent's outer space.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Affine2 Inverse() const {
        float determinant = a * d - b * c;
        // A transform flattened to a line or point has no inverse; identity is returned rather
        // than dividing by almost zero.
        if (std::fabs(determinant) < 1e-12f) {
            return {};
        }
        float inv = 1.0f / determinant;
        Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }

    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
    // Lengths of the two columns, so the sign of a mirroring scale is not recovered.
    Vector2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace engine
