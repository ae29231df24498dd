/*
 * Supplies the attack step of the chase; a player without a PlayerHealth1 is left unharmed.
 */
#include "samples/enemies/EnemyAI1.h"

#include "samples/player/PlayerHealth1.h"

namespace samples {

void EnemyAI1::Attack(engine::GameObject& player) {
    if (auto* health = player.GetComponent<PlayerHealth1>()) {
        health->TakeDamage(damageAmount);
    }
}

}  // namespace samples
