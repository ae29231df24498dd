#pragma once
// Keeps at most one power-up in the scene: spawning one removes the current one first. Main
// thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "samples/pickups/PowerUpType.h"

namespace samples {

class PowerUpManager2 : public engine::Component {
public:
    // Scene data.
    engine::ObjectTemplate speedBoostTemplate;
    engine::ObjectTemplate doubleJumpTemplate;
    engine::ObjectTemplate invincibilityTemplate;

    void SpawnPowerUp(PowerUpType type, engine::Vector2 position);
    void DestroyCurrentPowerUp();
    engine::GameObject* CurrentPowerUp() const { return _current.Get(); }

private:
    engine::WeakRef<engine::GameObject> _current;
};

}  // namespace samples
