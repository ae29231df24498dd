#pragma once
// A projectile that flies along its right axis at `speed`; hitting an "Enemy" damages its Enemy1
// and ends the projectile. It needs a shape, and a body to meet shapes that have none. Main
// thread only.

#include "engine/core/Component.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class Projectile1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    // Scene data.
    float speed = 10.0f;
    int damage = 20;

    void OnTriggerEnter2D(engine::Shape2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Update() override;

private:
    void Hit(engine::Shape2D& other);
};

}  // namespace samples
