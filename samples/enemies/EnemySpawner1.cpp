/*
 * Reuses a fixed set of enemies: Start fills _pool, Update times the spawns and SpawnNext
 * activates a free slot. An enemy is free while its own object is inactive, so deactivating it
 * returns it to the pool. The references are weak, and slots whose enemy is gone are skipped.
 */
#include "samples/enemies/EnemySpawner1.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "samples/common/Spawning.h"

namespace samples {

void EnemySpawner1::Start() {
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* enemy = Spawning::At(GetScene(), enemyTemplate, {0.0f, 0.0f});
        // An empty template would fail for every slot, so filling stops at the first failure.
        if (!enemy) {
            return;
        }
        enemy->SetActive(false);
        _pool.emplace_back(enemy);
    }
}

void EnemySpawner1::Update() {
    _sinceSpawn += engine::Time::DeltaTime();
    if (_sinceSpawn >= spawnInterval) {
        _sinceSpawn = 0.0f;
        SpawnNext();
    }
}

void EnemySpawner1::SpawnNext() {
    const int count = static_cast<int>(_pool.size());
    // Steps 1 to count visit each slot once, ending on the last used: with count 10 and _lastUsed
    // 8 the order is 9, 0, 1 up to 8. The initial -1 starts the search at slot 0.
    for (int step = 1; step <= count; ++step) {
        const int slot = (_lastUsed + step) % count;
        engine::GameObject* enemy = _pool[static_cast<std::size_t>(slot)].Get();
        if (!enemy || enemy->ActiveSelf()) {
            continue;
        }
        if (engine::GameObject* point = spawnPoint.Get()) {
            enemy->Transform().SetPosition(point->Transform().Position());
        }
        enemy->SetActive(true);
        _lastUsed = slot;
        return;
    }
}

void EnemySpawner1::IncreaseSpawnRate(float amount) {
    // From 3.0, an amount of 1 gives 2.0, while 2.8 gives 0.5 and not 0.2.
    spawnInterval = std::max(ShortestSpawnInterval, spawnInterval - amount);
}

engine::GameObject* EnemySpawner1::SpawnBossEnemy(const engine::ObjectTemplate& bossTemplate,
                                                  engine::Vector2 position) {
    return Spawning::At(GetScene(), bossTemplate, position);
}

void EnemySpawner1::DespawnAllEnemies() {
    for (const auto& slot : _pool) {
        if (engine::GameObject* enemy = slot.Get()) {
            enemy->SetActive(false);
        }
    }
}

void EnemySpawner1::DestroyAllEnemies() {
    for (const auto& slot : _pool) {
        if (engine::GameObject* enemy = slot.Get()) {
            GetScene().Destroy(*enemy);
        }
    }
    _pool.clear();
    _lastUsed = -1;
}

}  // namespace samples
