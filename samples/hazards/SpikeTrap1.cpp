/*
 * Runs a countdown that flips the spikes and remembers the player inside, so that spikes coming up
 * can hurt a player who entered earlier. Both damage paths go through Hurt, which leaves the
 * invincibility check to Spikes1.
 */
#include "samples/hazards/SpikeTrap1.h"

#include "engine/core/Time.h"
#include "samples/hazards/Spikes1.h"
#include "samples/player/PlayerHealth1.h"

namespace samples {

void SpikeTrap1::Start() {
    ShowSpikes(false);
    _untilToggle = spikeActivationTime;
}

void SpikeTrap1::Update() {
    _untilToggle -= engine::Time::DeltaTime();
    if (_untilToggle > 0.0f) {
        return;
    }
    // Adding keeps the overshoot: -0.1 plus 2 seconds gives 1.9, so the rhythm does not drift.
    _untilToggle += spikeDeactivationTime;
    ShowSpikes(!_shown);
    if (_shown) {
        if (engine::GameObject* player = _playerInside.Get()) {
            Hurt(*player);
        }
    }
}

void SpikeTrap1::ShowSpikes(bool shown) {
    // The state is kept apart from the spikes object, so timing and damage work without one.
    _shown = shown;
    if (engine::GameObject* object = spikes.Get()) {
        object->SetActive(shown);
    }
}

void SpikeTrap1::OnPlayerEnter(engine::GameObject& player) {
    _playerInside = &player;
    if (_shown) {
        Hurt(player);
    }
}

void SpikeTrap1::OnPlayerExit(engine::GameObject& player) {
    if (_playerInside.Get() == &player) {
        _playerInside = nullptr;
    }
}

void SpikeTrap1::Hurt(engine::GameObject& player) const {
    if (auto* health = player.GetComponent<PlayerHealth1>()) {
        Spikes1::Hurt(*health, Damage);
    }
}

}  // namespace samples
