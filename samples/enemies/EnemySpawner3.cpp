/*
 * Points that are gone are skipped and the rest still spawn; each call builds a fresh set.
 */
#include "samples/enemies/EnemySpawner3.h"

#include "samples/common/Spawning.h"

namespace samples {

void EnemySpawner3::SpawnEnemies() {
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        if (const auto point = WaypointAt(spawnPoints, i)) {
            Spawning::At(GetScene(), enemyTemplate, *point);
        }
    }
}

}  // namespace samples
