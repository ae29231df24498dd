#pragma once
// The end of a level: the first "Player" to reach it completes the level once: the progress is
// saved (GameManager3 and SaveLoadManager1), the summary label is filled in and the
// level-complete panel is shown. Main thread only.

#include "engine/core/Lifetime.h"
#include "samples/common/PlayerTouchListener.h"
#include "samples/managers/LevelCompleteUI1.h"

namespace engine {
class Text;
}

namespace samples {

class LevelGoal : public PlayerTouchListener {
public:
    // Scene data.
    engine::WeakRef<LevelCompleteUI1> completeUi;
    engine::WeakRef<engine::Text> summary;

    bool IsReached() const { return _reached; }

protected:
    void OnPlayerEnter(engine::GameObject& player) override;

private:
    bool _reached = false;
};

}  // namespace samples
