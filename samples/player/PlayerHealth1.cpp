/*
 * A hit starts a timer that Update runs down, and that timer alone decides whether the next hit
 * counts.
 */
#include "samples/player/PlayerHealth1.h"

#include "engine/core/Time.h"
#include "samples/common/Stub.h"

namespace samples {

void PlayerHealth1::Start() {
    currentHealth = maxHealth;
}

void PlayerHealth1::TakeDamage(int amount) {
    if (IsInvincible()) {
        return;
    }
    currentHealth -= amount;
    // From 100 health, a hit of 30 leaves 70 and starts the invincible time; a hit that brings
    // health to 0 or below starts none.
    if (currentHealth > 0) {
        _invincibleFor = invincibilityDuration;
    }
}

void PlayerHealth1::Update() {
    if (_invincibleFor > 0.0f) {
        _invincibleFor -= engine::Time::DeltaTime();
    }
}

void PlayerHealth1::Heal(int /*amount*/) {
    Stub::Called("PlayerHealth1.Heal");
}

void PlayerHealth1::Die() {
    Stub::Called("PlayerHealth1.Die");
}

}  // namespace samples
