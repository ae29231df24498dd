#pragma once
// A "Player" touching the pad (trigger or solid) is launched: its velocity = up x jumpForce.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class JumpPad1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    // Scene data.
    float jumpForce = 10.0f;

    void OnTriggerEnter2D(engine::Shape2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Launch(engine::Shape2D& other) const;
};

}  // namespace samples
