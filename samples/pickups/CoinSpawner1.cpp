/*
 * Scatters coins around the spawner's own position, each with a freshly drawn random offset. A
 * count of zero or less builds none.
 */
#include "samples/pickups/CoinSpawner1.h"

#include "samples/common/SampleRandom.h"
#include "samples/common/Spawning.h"

namespace samples {

void CoinSpawner1::Start() {
    const engine::Vector2 centre = Transform().Position();
    for (int i = 0; i < numCoinsToSpawn; ++i) {
        engine::GameObject* coin = Spawning::At(
            GetScene(), coinTemplate, centre + SampleRandom::InsideUnitCircle(spawnAreaRadius));
        // When no object comes back, that coin is skipped and the loop goes on.
        if (coin) {
            coin->Transform().SetLocalZ(0.0f);
        }
    }
}

}  // namespace samples
