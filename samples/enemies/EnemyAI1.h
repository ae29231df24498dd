#pragma once
// Chases the "Player" (see PlayerChaser) and, in reach, damages its PlayerHealth1 by
// damageAmount every frame. Main thread only.

#include "samples/enemies/PlayerChaser.h"

namespace samples {

class EnemyAI1 : public PlayerChaser {
public:
    // Scene data.
    float moveSpeed = 3.0f;
    int damageAmount = 10;

protected:
    float ChaseSpeed() const override { return moveSpeed; }
    void Attack(engine::GameObject& player) override;
    const char* Name() const override { return "EnemyAI1"; }
};

}  // namespace samples
