/*
 * Walks the spawn points in order and builds one object at each that yields a position, skipping
 * the others.
 */
#include "samples/pickups/CollectibleSpawner1.h"

#include "samples/common/Spawning.h"

namespace samples {

void CollectibleSpawner1::SpawnCollectibles() {
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        if (const auto point = WaypointAt(spawnPoints, i)) {
            Spawning::At(GetScene(), collectibleTemplate, *point);
        }
    }
}

}  // namespace samples
