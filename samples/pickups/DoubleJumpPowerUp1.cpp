/*
 * Calls EnableDoubleJump on the touching player's PlayerController1, if it has one; the pickup is
 * used up either way.
 */
#include "samples/pickups/DoubleJumpPowerUp1.h"

#include "samples/player/PlayerController1.h"

namespace samples {

void DoubleJumpPowerUp1::Collect(engine::GameObject& player) {
    if (auto* controller = player.GetComponent<PlayerController1>()) {
        controller->EnableDoubleJump();
    }
}

}  // namespace samples
