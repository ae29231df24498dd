/*
 * Both the attack and the damage taken end in an info log line; no health changes and damageAmount
 * is not read here.
 */
#include "samples/enemies/EnemyController1.h"

#include <string>

#include "engine/core/Log.h"

namespace samples {

void EnemyController1::Attack(engine::GameObject& /*player*/) {
    engine::Log::Info("Enemy is attacking the player!");
}

void EnemyController1::TakeDamage(int amount) {
    engine::Log::Info("Enemy takes " + std::to_string(amount) + " damage!");
}

}  // namespace samples
