#pragma once
// Sends a "Player" that touches it back to the respawn point (through the level's
// RespawnManager1). Main thread only.

#include "engine/core/Lifetime.h"
#include "samples/common/PlayerTouchListener.h"
#include "samples/interaction/RespawnManager1.h"

namespace samples {

class FallCatcher : public PlayerTouchListener {
public:
    // Scene data.
    engine::WeakRef<RespawnManager1> respawnManager;

protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
