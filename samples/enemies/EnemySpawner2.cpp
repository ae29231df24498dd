/*
 * Times the spawns and draws the point from the generator shared with the other samples.
 */
#include "samples/enemies/EnemySpawner2.h"

#include "engine/core/Time.h"
#include "samples/common/SampleRandom.h"
#include "samples/common/Spawning.h"

namespace samples {

void EnemySpawner2::Update() {
    _sinceSpawn += engine::Time::DeltaTime();
    if (_sinceSpawn < spawnInterval) {
        return;
    }
    _sinceSpawn -= spawnInterval;
    // With no spawn points Index gives 0, which WaypointAt rejects as out of range, so nothing is
    // built.
    if (const auto point = WaypointAt(spawnPoints, SampleRandom::Index(spawnPoints.size()))) {
        Spawning::At(GetScene(), enemyTemplate, *point);
    }
}

}  // namespace samples
