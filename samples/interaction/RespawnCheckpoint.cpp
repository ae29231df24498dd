/*
 * Hands the checkpoint's own position, not the player's, to GameManager2; without a manager the
 * touch does nothing.
 */
#include "samples/interaction/RespawnCheckpoint.h"

#include "samples/managers/GameManager2.h"

namespace samples {

void RespawnCheckpoint::OnPlayerEnter(engine::GameObject& /*player*/) {
    if (GameManager2* manager = GameManager2::Instance(GetScene())) {
        manager->SetRespawnPoint(Transform().Position());
    }
}

}  // namespace samples
