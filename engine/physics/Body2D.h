#pragma once
// Makes its object move under the physics world's fixed steps. A dynamic body falls with gravity
// (times its gravity scale), moves by its velocity and is pushed out of solid shapes, losing the
// velocity that points into them. A kinematic body moves by its velocity only: nothing pushes it
// and gravity does not act on it. Positions are the object's world position, in world units.
// Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic };

class Body2D : public Component {
public:
    BodyType Type() const { return _type; }
    void SetType(BodyType type) { _type = type; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    // Positive; values at or below 0 are refused and the mass stays.
    float Mass() const { return _mass; }
    void SetMass(float mass);

    // An instant push: velocity += impulse / mass.
    void AddImpulse(Vector2 impulse) { _velocity += impulse / _mass; }

    Vector2 Position() const;
    void SetPosition(Vector2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    BodyType _type = BodyType::Dynamic;
    Vector2 _velocity{};
    float _gravityScale = 1.0f;
    float _mass = 1.0f;
    std::uint32_t _bodyId = 0;  // set while registered with a PhysicsWorld2D
};

}  // namespace engine
