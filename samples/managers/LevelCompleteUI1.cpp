/*
 * Ties a panel's visibility to the time scale, so the game stands still while the panel is up. The
 * time scale changes even when the panel reference is empty.
 */
#include "samples/managers/LevelCompleteUI1.h"

#include "engine/core/Time.h"
#include "samples/managers/GameManager4.h"

namespace samples {

void LevelCompleteUI1::Start() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

void LevelCompleteUI1::ShowLevelCompletePanel() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
    engine::Time::SetTimeScale(0.0f);
}

void LevelCompleteUI1::HideLevelCompletePanel() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
    engine::Time::SetTimeScale(1.0f);
}

void LevelCompleteUI1::LoadNextLevel() {
    // Hiding first sets the time scale back to 1; otherwise the load would be requested with the
    // game still stopped.
    HideLevelCompletePanel();
    if (GameManager4* manager = GameManager4::Instance(GetScene())) {
        manager->LoadLevel(nextLevelIndex);
    }
}

}  // namespace samples
