#pragma once
// The rules around the player: once its health is gone the game is over (GameManager1) and the
// game-over panel shows until R reloads the level; the pause banner shows while the game is
// paused with Escape. While the level's time runs it keeps the frames coming. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "samples/player/PlayerHealth1.h"

namespace samples {

class LevelRules : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<PlayerHealth1> playerHealth;
    engine::WeakRef<engine::GameObject> gameOverPanel;
    engine::WeakRef<engine::GameObject> pauseBanner;
    engine::WeakRef<engine::GameObject> completePanel;

protected:
    void Start() override;
    void Update() override;

private:
    void EndGame(PlayerHealth1& health);

    bool _over = false;
};

}  // namespace samples
