/*
 * Looks up PlayerHealth1 on the touching player and skips the call when it is absent.
 */
#include "samples/pickups/HealthPickup1.h"

#include "samples/player/PlayerHealth1.h"

namespace samples {

void HealthPickup1::Collect(engine::GameObject& player) {
    if (auto* health = player.GetComponent<PlayerHealth1>()) {
        health->Heal(healAmount);
    }
}

}  // namespace samples
