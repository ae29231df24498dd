#pragma once
// A level exit whose completion is a stub: a "Player" touching it calls CompleteLevel. Main
// thread only.

#include "samples/common/PlayerTouchListener.h"

namespace samples {

class LevelExit1 : public PlayerTouchListener {
public:
    // Stub.
    void CompleteLevel();

protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
