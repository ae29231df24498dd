#pragma once
// At start, builds one collectible at each spawn point, each from a template picked at random.
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "samples/common/Waypoints.h"

namespace samples {

class CollectibleSpawner2 : public engine::Component {
public:
    // Scene data.
    std::vector<engine::ObjectTemplate> collectibleTemplates;
    Waypoints spawnPoints;

protected:
    void Start() override;
};

}  // namespace samples
