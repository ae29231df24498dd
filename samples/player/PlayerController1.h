#pragma once
// Runs and jumps a body: every frame its x-velocity = "Horizontal" x moveSpeed, and the "Jump"
// button while grounded adds an upward impulse of jumpForce. Grounded is tested every physics
// step. Needs a Body2D on its object. Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace engine {
class Body2D;
class PhysicsWorld2D;
}  // namespace engine

namespace samples {

class PlayerController1 : public engine::Component {
public:
    // Scene data.
    float moveSpeed = 5.0f;
    float jumpForce = 10.0f;
    engine::WeakRef<engine::GameObject> groundCheck;
    std::uint32_t groundLayer = 0;

    bool IsGrounded() const { return _isGrounded; }
    // Stubs.
    void ApplySpeedBoost(float multiplier, float duration);
    void EnableDoubleJump();

protected:
    // Throws std::logic_error without a Body2D on the object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CheckGround(float stepSeconds);

    engine::WeakRef<engine::Body2D> _body;
    engine::WeakRef<engine::PhysicsWorld2D> _world;
    bool _isGrounded = false;
};

}  // namespace samples
