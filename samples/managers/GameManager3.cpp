#include "samples/managers/GameManager3.h"

#include <cstdint>
#include <limits>

#include "samples/save/SaveManager2.h"

namespace samples {

void GameManager3::Start() {
    if (const auto saved = SaveManager2::LoadGame()) {
        currentLevel = saved->currentLevel;
    }
}

void GameManager3::LevelCompleted() {
    // The level comes from a file: it may already be the largest number a save can hold.
    if (currentLevel < std::numeric_limits<std::int32_t>::max()) {
        ++currentLevel;
    }
    SaveManager2::SaveGame({currentLevel});
}

}  // namespace samples
