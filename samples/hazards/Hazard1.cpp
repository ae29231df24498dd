/*
 * Damages on each enter the base class reports, without checking invincibility here as Spikes1
 * does.
 */
#include "samples/hazards/Hazard1.h"

#include "samples/player/PlayerHealth1.h"

namespace samples {

void Hazard1::OnPlayerEnter(engine::GameObject& player) {
    if (auto* health = player.GetComponent<PlayerHealth1>()) {
        health->TakeDamage(damageAmount);
    }
}

}  // namespace samples
