#pragma once
// Damages a "Player" that collides with it (its PlayerHealth1, by `damage`). Main thread only.

#include "engine/core/Component.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class EnemyAttack1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    // Scene data.
    int damage = 10;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace samples
