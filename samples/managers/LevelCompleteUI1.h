#pragma once
// The level-complete panel: hidden at start; shown with the time scale at 0, hidden with it at 1;
// its next-level action loads nextLevelIndex through GameManager4. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace samples {

class LevelCompleteUI1 : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::GameObject> panel;
    int nextLevelIndex = 2;

    void ShowLevelCompletePanel();
    void HideLevelCompletePanel();
    void LoadNextLevel();

protected:
    void Start() override;
};

}  // namespace samples
