/*
 * Holds the player by weak reference and polls it every frame, so a build that yields no player is
 * tried again in the next Update.
 */
#include "samples/interaction/CheckpointManager1.h"

#include "samples/common/Spawning.h"

namespace samples {

void CheckpointManager1::Update() {
    engine::GameObject* player = _player.Get();
    if (!player || player->IsDestroyed()) {
        SpawnPlayer();
    }
}

void CheckpointManager1::SpawnPlayer() {
    engine::GameObject* point = respawnPoint.Get();
    if (!point) {
        return;
    }
    _player = Spawning::At(GetScene(), playerTemplate, point->Transform().Position());
}

}  // namespace samples
