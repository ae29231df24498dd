/*
 * Moves the shared respawn point to comeBackAt, so the last checkpoint touched wins.
 */
#include "samples/level/CheckpointMarker.h"

namespace samples {

void CheckpointMarker::OnPlayerEnter(engine::GameObject& /*player*/) {
    if (engine::GameObject* point = respawnPoint.Get()) {
        point->Transform().SetPosition(comeBackAt);
    }
}

}  // namespace samples
