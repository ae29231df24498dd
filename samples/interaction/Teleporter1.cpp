/*
 * Moves the touching player to the target's position, keeping its velocity; without a target it
 * stays put.
 */
#include "samples/interaction/Teleporter1.h"

namespace samples {

void Teleporter1::OnPlayerEnter(engine::GameObject& player) {
    if (engine::GameObject* destination = target.Get()) {
        player.Transform().SetPosition(destination->Transform().Position());
    }
}

}  // namespace samples
