/*
 * Copies the target's position to the touching player and leaves its velocity alone; without a
 * target nothing happens.
 */
#include "samples/interaction/TeleportPad2.h"

namespace samples {

void TeleportPad2::OnPlayerEnter(engine::GameObject& player) {
    if (engine::GameObject* destination = target.Get()) {
        player.Transform().SetPosition(destination->Transform().Position());
    }
}

}  // namespace samples
