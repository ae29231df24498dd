#pragma once
// On request, builds one enemy from the template at each spawn point. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "samples/common/Waypoints.h"

namespace samples {

class EnemySpawner3 : public engine::Component {
public:
    // Scene data.
    engine::ObjectTemplate enemyTemplate;
    Waypoints spawnPoints;

    void SpawnEnemies();
};

}  // namespace samples
