#include "samples/interaction/RespawnManager1.h"

#include "engine/physics/Body2D.h"

namespace samples {

void RespawnManager1::RespawnPlayer(engine::GameObject& player) {
    engine::GameObject* point = respawnPoint.Get();
    if (!point) {
        return;
    }
    player.Transform().SetPosition(point->Transform().Position());
    // Otherwise a fall would carry on from the respawn point.
    if (auto* body = player.GetComponent<engine::Body2D>()) {
        body->SetVelocity({});
    }
}

}  // namespace samples
