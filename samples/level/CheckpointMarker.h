#pragma once
// Makes the checkpoint a "Player" touches the place it comes back to: the respawn point object
// moves there. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "samples/common/PlayerTouchListener.h"

namespace samples {

class CheckpointMarker : public PlayerTouchListener {
public:
    // Scene data: where players come back to, and the point of this checkpoint.
    engine::WeakRef<engine::GameObject> respawnPoint;
    engine::Vector2 comeBackAt;

protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
