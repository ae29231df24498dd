#pragma once
// Keeps the level reached in the save file: at start currentLevel comes from it (when there is a
// readable one); LevelCompleted adds 1 and saves. Single. Main thread only.

#include "samples/common/SingleComponent.h"

namespace samples {

class GameManager3 : public SingleComponent<GameManager3> {
public:
    // Scene data.
    int currentLevel = 1;

    // Throws std::runtime_error when the save fails (the level still counts).
    void LevelCompleted();

protected:
    void Awake() override { ClaimInstance(); }
    void Start() override;
};

}  // namespace samples
