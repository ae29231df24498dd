#pragma once
// Every spawnInterval seconds (scaled time) builds an enemy from the template at a random spawn
// point. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "samples/common/Waypoints.h"

namespace samples {

class EnemySpawner2 : public engine::Component {
public:
    // Scene data.
    float spawnInterval = 5.0f;
    engine::ObjectTemplate enemyTemplate;
    Waypoints spawnPoints;

protected:
    void Update() override;

private:
    float _sinceSpawn = 0.0f;
};

}  // namespace samples
