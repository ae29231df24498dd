/*
 * Polls the pause key on each update and forwards level requests to the scene's SceneLoader, doing
 * nothing when the scene has none. Game over and pausing both act through the engine's time scale,
 * so no state is held here.
 */
#include "samples/managers/GameManager2.h"

#include "engine/core/Time.h"
#include "samples/common/Stub.h"
#include "samples/managers/PauseToggle.h"
#include "samples/world/SceneLoader.h"

namespace samples {

void GameManager2::Update() {
    // Two polls in one frame would toggle the pause twice and cancel out.
    PauseToggle::Poll();
}

void GameManager2::GameOver() {
    engine::Time::SetTimeScale(0.0f);
}

void GameManager2::ReloadLevel() {
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->ReloadLevel();
    }
}

void GameManager2::LoadLevel(const std::string& name) {
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->LoadLevel(name);
    }
}

void GameManager2::SetRespawnPoint(engine::Vector2 /*position*/) {
    Stub::Called("GameManager2.SetRespawnPoint");
}

void GameManager2::LevelCompleted() {
    Stub::Called("GameManager2.LevelCompleted");
}

void GameManager2::QuitGame() {
    Stub::Called("GameManager2.QuitGame");
}

}  // namespace samples
