/*
 * Offers its amount to the touching player's PlayerHealth1; a player without one is passed over.
 */
#include "samples/pickups/HealthPickup2.h"

#include "samples/player/PlayerHealth1.h"

namespace samples {

void HealthPickup2::Collect(engine::GameObject& player) {
    if (auto* health = player.GetComponent<PlayerHealth1>()) {
        health->Heal(healthAmount);
    }
}

}  // namespace samples
