#pragma once
// On request, builds one collectible from the template at each spawn point. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "samples/common/Waypoints.h"

namespace samples {

class CollectibleSpawner1 : public engine::Component {
public:
    // Scene data.
    engine::ObjectTemplate collectibleTemplate;
    Waypoints spawnPoints;

    void SpawnCollectibles();
};

}  // namespace samples
