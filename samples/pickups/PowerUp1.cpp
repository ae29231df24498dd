/*
 * Passes its boost and duration to the touching player's PlayerController1, if it has one; the
 * pickup is used up either way.
 */
#include "samples/pickups/PowerUp1.h"

#include "samples/player/PlayerController1.h"

namespace samples {

void PowerUp1::Collect(engine::GameObject& player) {
    if (auto* controller = player.GetComponent<PlayerController1>()) {
        controller->ApplySpeedBoost(speedBoost, duration);
    }
}

}  // namespace samples
