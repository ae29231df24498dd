#pragma once
// Counts levels: the index starts at startingLevelIndex and NextLevel moves it on, never past
// maxLevelIndex. Loading is a stub. Main thread only.

#include "engine/core/Component.h"

namespace samples {

class LevelManager2 : public engine::Component {
public:
    // Scene data.
    int startingLevelIndex = 1;
    int maxLevelIndex = 5;

    int CurrentLevelIndex() const { return _current; }
    void NextLevel();
    // Stub.
    void LoadLevel();

protected:
    void Awake() override { _current = startingLevelIndex; }

private:
    int _current = 1;
};

}  // namespace samples
