#include "samples/hazards/Spikes1.h"

#include "samples/player/PlayerHealth1.h"

namespace samples {

void Spikes1::Hurt(PlayerHealth1& health, int amount) {
    // The invincibility then ends after its time, as after any hit.
    if (!health.IsInvincible()) {
        health.TakeDamage(amount);
    }
}

void Spikes1::OnPlayerEnter(engine::GameObject& player) {
    if (auto* health = player.GetComponent<PlayerHealth1>()) {
        Hurt(*health, damageAmount);
    }
}

}  // namespace samples
