#pragma once
// A pool of enemies: at start poolSize inactive enemies are built at the origin; every
// spawnInterval seconds (scaled time) the next inactive one, searched cyclically from the slot
// after the last one used, moves to the spawn point and is activated (none while all are
// active). Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace samples {

class EnemySpawner1 : public engine::Component {
public:
    static constexpr float DefaultSpawnInterval = 3.0f;
    static constexpr float ShortestSpawnInterval = 0.5f;

    // Scene data.
    engine::ObjectTemplate enemyTemplate;
    engine::WeakRef<engine::GameObject> spawnPoint;
    int poolSize = 10;
    float spawnInterval = DefaultSpawnInterval;

    // interval = max(0.5, interval - amount).
    void IncreaseSpawnRate(float amount);
    void ResetSpawnRate() { spawnInterval = DefaultSpawnInterval; }
    engine::GameObject* SpawnBossEnemy(const engine::ObjectTemplate& bossTemplate,
                                       engine::Vector2 position);
    // Deactivates every pooled enemy.
    void DespawnAllEnemies();
    // Destroys every pooled enemy; the pool is empty afterwards.
    void DestroyAllEnemies();

    const std::vector<engine::WeakRef<engine::GameObject>>& Pool() const { return _pool; }

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnNext();

    std::vector<engine::WeakRef<engine::GameObject>> _pool;
    int _lastUsed = -1;
    float _sinceSpawn = 0.0f;
};

}  // namespace samples
