#pragma once
// Pauses with Escape (time scale 0, again for 1), stops the game at game over (time scale 0) and
// reloads or loads levels by name. SetRespawnPoint, LevelCompleted and QuitGame are stubs.
// Single. Main thread only.

#include <string>

#include "samples/common/SingleComponent.h"

namespace samples {

class GameManager2 : public SingleComponent<GameManager2> {
public:
    void GameOver();
    void ReloadLevel();
    void LoadLevel(const std::string& name);
    // Stubs.
    void SetRespawnPoint(engine::Vector2 position);
    void LevelCompleted();
    void QuitGame();

protected:
    void Awake() override { ClaimInstance(); }
    void Update() override;
};

}  // namespace samples
