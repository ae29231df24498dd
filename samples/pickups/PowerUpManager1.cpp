/*
 * Update drains a countdown that Start filled, so the first power-up comes one full interval after
 * the start, and refills it after each attempt, whether or not anything was built. ActivatePowerUp
 * stands apart from that path: it only logs and changes no state.
 */
#include "samples/pickups/PowerUpManager1.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "samples/common/DestroyAfter.h"
#include "samples/common/SampleRandom.h"
#include "samples/common/Spawning.h"

namespace samples {

void PowerUpManager1::Update() {
    _countdown -= engine::Time::DeltaTime();
    if (_countdown <= 0.0f) {
        SpawnRandom();
        _countdown = spawnInterval;
    }
}

void PowerUpManager1::SpawnRandom() {
    if (powerUpTemplates.empty() || spawnPoints.empty()) {
        return;
    }
    // Both lists are non-empty here, so each random index has a range to draw from. The point
    // itself may still be missing, so it is tested before it is dereferenced.
    const auto point = WaypointAt(spawnPoints, SampleRandom::Index(spawnPoints.size()));
    const auto& chosen = powerUpTemplates[SampleRandom::Index(powerUpTemplates.size())];
    if (!point) {
        return;
    }
    if (engine::GameObject* made = Spawning::At(GetScene(), chosen, *point)) {
        // With the lifetime equal to the interval, a power-up runs out at about the time the next
        // one is due.
        made->AddComponent<DestroyAfter>()->seconds = spawnInterval;
    }
}

void PowerUpManager1::ActivatePowerUp(PowerUpType type) {
    switch (type) {
        case PowerUpType::SpeedBoost:
            engine::Log::Info("Speed boost activated!");
            break;
        case PowerUpType::DoubleJump:
            engine::Log::Info("Double jump activated!");
            break;
        case PowerUpType::Invincibility:
            engine::Log::Info("Invincibility activated!");
            break;
    }
}

}  // namespace samples
