#include "samples/managers/GameManager3.h"

#include "samples/save/SaveManager2.h"

namespace samples {

void GameManager3::Start() {
    if (const auto saved = SaveManager2::LoadGame()) {
        currentLevel = saved->currentLevel;
    }
}

void GameManager3::LevelCompleted() {
    ++currentLevel;
    SaveManager2::SaveGame({currentLevel});
}

}  // namespace samples
