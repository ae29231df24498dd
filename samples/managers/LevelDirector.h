#pragma once
// Base of GameManager4 and GameManager5: the level index, the respawn point, loading a level by
// index, restarting it and quitting the app. Single and kept across loads. Main thread only.

#include "samples/common/SingleComponent.h"
#include "samples/world/SceneLoader.h"

namespace samples {

template <class T>
class LevelDirector : public SingleComponent<T> {
public:
    // Scene data.
    int currentLevel = 1;
    engine::Vector2 respawnPoint;

    void SetRespawnPoint(engine::Vector2 position) { respawnPoint = position; }
    void LoadLevel(int index) {
        currentLevel = index;
        if (SceneLoader* loader = Loader()) {
            loader->LoadLevel(index);
        }
    }
    void RestartLevel() {
        if (SceneLoader* loader = Loader()) {
            loader->ReloadLevel();
        }
    }
    void QuitGame() {
        if (SceneLoader* loader = Loader()) {
            loader->Quit();
        }
    }

protected:
    void Awake() override {
        if (!this->ClaimInstance()) {
            return;
        }
        if (SceneLoader* loader = Loader()) {
            loader->KeepOnLoad(this->Object());
        }
    }

private:
    SceneLoader* Loader() const { return SceneLoader::Of(this->GetScene()); }
};

}  // namespace samples
