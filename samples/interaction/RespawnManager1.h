#pragma once
// Puts a player back at the respawn point, at rest. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace samples {

class RespawnManager1 : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::GameObject> respawnPoint;

    void RespawnPlayer(engine::GameObject& player);
};

}  // namespace samples
