#pragma once
// A hero that runs facing its input (mirroring its x scale), jumps with Space when grounded or
// once in the air after walking off an edge, and reports enemy contacts. Sets the animation flags
// "isRunning" (axis magnitude above 0.1) and "isJumping" (cleared on landing) on the
// AnimationFlags beside it, if any. Needs a Body2D on its object. Main thread only.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace engine {
class Body2D;
}

namespace samples {

class AnimationFlags;

class SuperHeroController1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    // Scene data.
    float movementSpeed = 5.0f;
    float jumpForce = 10.0f;
    engine::WeakRef<engine::GameObject> groundCheck;
    std::uint32_t groundLayer = 0;

    bool IsGrounded() const { return _isGrounded; }
    // Logs "Superhero is using a special power!".
    void UseSpecialPower();
    // Tints the hero's image, if it has one.
    void ChangeMaterial(engine::Color color);
    // At the hero's position.
    void SpawnEffect(const engine::ObjectTemplate& effectTemplate);
    void ShootProjectile(const engine::ObjectTemplate& projectileTemplate);
    void Push(engine::Vector2 impulse);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    // Throws std::logic_error without a Body2D on the object.
    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::Body2D> _body;
    engine::WeakRef<AnimationFlags> _flags;
    bool _isGrounded = false;
    bool _wasGrounded = false;
    bool _jumpCounted = false;
};

}  // namespace samples
