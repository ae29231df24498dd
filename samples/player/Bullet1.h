#pragma once
// A bullet that flies along its right axis at `speed` and ends after 2 seconds (scaled time). On
// an "Enemy" it damages its EnemyHealth1, on a "Player" its PlayerHealth1, and ends. It needs a
// shape, and a body to meet shapes that have none. Main thread only.

#include "engine/core/Component.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class Bullet1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    static constexpr float Lifetime = 2.0f;

    // Scene data.
    float speed = 10.0f;
    int damage = 10;

    void OnTriggerEnter2D(engine::Shape2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Update() override;

private:
    void Hit(engine::Shape2D& other);

    float _age = 0.0f;
};

}  // namespace samples
