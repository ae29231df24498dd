/*
 * Holds a running score and a game-over flag that gates the restart key: after GameOver, the next
 * R press seen by Update clears both and reloads. Level changes go through the scene's SceneLoader
 * and are skipped when there is none.
 */
#include "samples/managers/GameManager1.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "samples/world/SceneLoader.h"

namespace samples {

void GameManager1::Awake() {
    // Only the instance that wins the claim is kept across loads.
    if (!ClaimInstance()) {
        return;
    }
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->KeepOnLoad(Object());
    }
}

void GameManager1::AddScore(int amount) {
    _score += amount;
    engine::Log::Info("Score: " + std::to_string(_score));
}

void GameManager1::GameOver() {
    _gameOver = true;
    engine::Log::Info("Game Over!");
}

void GameManager1::Update() {
    if (!_gameOver || !engine::Input::GetKeyDown(engine::Key::R)) {
        return;
    }
    // This object outlives the reload, so its fields must be reset by hand.
    _gameOver = false;
    _score = 0;
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->ReloadLevel();
    }
}

void GameManager1::LoadNextLevel() {
    SceneLoader* loader = SceneLoader::Of(GetScene());
    if (!loader) {
        return;
    }
    const int next = loader->ActiveIndex() + 1;
    // With 3 levels, index 1 leads to 2, while 2 gives 3, which is out of range and becomes 0.
    loader->LoadLevel(next < loader->LevelCount() ? next : 0);
}

}  // namespace samples
