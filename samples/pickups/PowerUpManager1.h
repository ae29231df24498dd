#pragma once
// Every spawnInterval seconds (scaled time) builds a random power-up template at a random spawn
// point and removes it again spawnInterval seconds later. ActivatePowerUp logs the kind. Main
// thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "samples/common/Waypoints.h"
#include "samples/pickups/PowerUpType.h"

namespace samples {

class PowerUpManager1 : public engine::Component {
public:
    // Scene data.
    float spawnInterval = 10.0f;
    std::vector<engine::ObjectTemplate> powerUpTemplates;
    Waypoints spawnPoints;

    // Logs "Speed boost activated!", "Double jump activated!" or "Invincibility activated!".
    void ActivatePowerUp(PowerUpType type);

protected:
    void Start() override { _countdown = spawnInterval; }
    void Update() override;

private:
    void SpawnRandom();

    float _countdown = 0.0f;
};

}  // namespace samples
