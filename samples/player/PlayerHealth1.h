#pragma once
// The player's health: full at start; damage is ignored while invincible, and a hit that leaves
// health above 0 makes the player invincible for a while (scaled time). Main thread only.

#include "engine/core/Component.h"

namespace samples {

class PlayerHealth1 : public engine::Component {
public:
    // Scene data.
    int maxHealth = 100;
    float invincibilityDuration = 2.0f;

    int currentHealth = 0;

    void TakeDamage(int amount);
    bool IsInvincible() const { return _invincibleFor > 0.0f; }
    // Ends the invincibility at once (what the delayed call does).
    void ResetInvincibility() { _invincibleFor = 0.0f; }
    // Stubs.
    void Heal(int amount);
    void Die();

protected:
    void Start() override;
    void Update() override;

private:
    float _invincibleFor = 0.0f;
};

}  // namespace samples
