/*
 * Passes its amount to the player's PlayerHealth1, if there is one, and is used up either way.
 */
#include "samples/pickups/HealthPack1.h"

#include "samples/player/PlayerHealth1.h"

namespace samples {

void HealthPack1::Collect(engine::GameObject& player) {
    if (auto* health = player.GetComponent<PlayerHealth1>()) {
        health->Heal(healthAmount);
    }
}

}  // namespace samples
