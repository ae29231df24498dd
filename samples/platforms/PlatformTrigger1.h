#pragma once
// Once a "Player" has touched it, moves platformToMove to targetPosition at moveSpeed, once.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class PlatformTrigger1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    // Scene data.
    engine::WeakRef<engine::GameObject> platformToMove;
    engine::Vector2 targetPosition;
    float moveSpeed = 5.0f;

    bool IsTriggered() const { return _triggered; }

    void OnTriggerEnter2D(engine::Shape2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Update() override;

private:
    void Touched(engine::Shape2D& other);

    bool _triggered = false;
    bool _arrived = false;
};

}  // namespace samples
