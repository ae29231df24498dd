/*
 * Hands the touching player to RespawnManager1; without a manager the player is left alone.
 */
#include "samples/level/FallCatcher.h"

namespace samples {

void FallCatcher::OnPlayerEnter(engine::GameObject& player) {
    if (RespawnManager1* manager = respawnManager.Get()) {
        manager->RespawnPlayer(player);
    }
}

}  // namespace samples
