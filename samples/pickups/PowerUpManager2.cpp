/*
 * Spawning clears the old power-up, builds the template that matches the type and keeps a weak
 * reference to the result, which is what the next removal works on.
 */
#include "samples/pickups/PowerUpManager2.h"

#include "samples/common/Spawning.h"

namespace samples {

void PowerUpManager2::SpawnPowerUp(PowerUpType type, engine::Vector2 position) {
    DestroyCurrentPowerUp();
    // Speed boost is the default: a type that matches neither test below gets this template.
    const engine::ObjectTemplate* chosen = &speedBoostTemplate;
    if (type == PowerUpType::DoubleJump) {
        chosen = &doubleJumpTemplate;
    } else if (type == PowerUpType::Invincibility) {
        chosen = &invincibilityTemplate;
    }
    _current = Spawning::At(GetScene(), *chosen, position);
}

void PowerUpManager2::DestroyCurrentPowerUp() {
    if (engine::GameObject* current = _current.Get()) {
        GetScene().Destroy(*current);
    }
    _current = nullptr;
}

}  // namespace samples
