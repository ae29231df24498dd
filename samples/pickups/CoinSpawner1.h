#pragma once
// At start, builds numCoinsToSpawn coins from the template at random points within
// spawnAreaRadius of itself. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace samples {

class CoinSpawner1 : public engine::Component {
public:
    // Scene data.
    engine::ObjectTemplate coinTemplate;
    int numCoinsToSpawn = 10;
    float spawnAreaRadius = 5.0f;

protected:
    void Start() override;
};

}  // namespace samples
