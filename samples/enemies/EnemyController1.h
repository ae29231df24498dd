#pragma once
// Chases the "Player" like EnemyAI1, but its attack only logs "Enemy is attacking the player!".
// Main thread only.

#include "samples/enemies/PlayerChaser.h"

namespace samples {

class EnemyController1 : public PlayerChaser {
public:
    // Scene data.
    float movementSpeed = 3.0f;
    int damageAmount = 10;

    // Logs "Enemy takes <amount> damage!".
    void TakeDamage(int amount);

protected:
    float ChaseSpeed() const override { return movementSpeed; }
    void Attack(engine::GameObject& player) override;
    const char* Name() const override { return "EnemyController1"; }
};

}  // namespace samples
