/*
 * Sends level requests to the scene's SceneLoader, at once or after a countdown that
 * LoadLevelWithDelay starts and Update runs down.
 */
#include "samples/managers/LevelManager1.h"

#include "engine/core/Time.h"
#include "samples/world/SceneLoader.h"

namespace samples {

void LevelManager1::LoadNextLevel() {
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->LoadLevel(loader->ActiveIndex() + 1);
    }
}

void LevelManager1::ReloadLevel() {
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->ReloadLevel();
    }
}

void LevelManager1::LoadLevel(const std::string& name) {
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->LoadLevel(name);
    }
}

void LevelManager1::LoadLevelWithDelay(const std::string& name) {
    // A second call before the load replaces the waiting name and restarts the full delay.
    _delayed = name;
    _delayLeft = levelLoadDelay;
}

void LevelManager1::Update() {
    if (!_delayed) {
        return;
    }
    _delayLeft -= engine::Time::DeltaTime();
    if (_delayLeft <= 0.0f) {
        // Copied out first, because reset destroys the stored string. Resetting before the load
        // makes each request run once.
        const std::string name = *_delayed;
        _delayed.reset();
        LoadLevel(name);
    }
}

}  // namespace samples
