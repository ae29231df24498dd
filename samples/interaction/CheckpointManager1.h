#pragma once
// Keeps a player in the scene: builds the player template at the respawn point at start and
// again whenever the player is gone. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace samples {

class CheckpointManager1 : public engine::Component {
public:
    // Scene data.
    engine::ObjectTemplate playerTemplate;
    engine::WeakRef<engine::GameObject> respawnPoint;

    engine::GameObject* Player() const { return _player.Get(); }

protected:
    void Start() override { SpawnPlayer(); }
    void Update() override;

private:
    void SpawnPlayer();

    engine::WeakRef<engine::GameObject> _player;
};

}  // namespace samples
