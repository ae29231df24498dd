#pragma once
// Base of the checkpoints: a "Player" touching one hands its position to GameManager2 as the
// respawn point (a stub there). Main thread only.

#include "samples/common/PlayerTouchListener.h"

namespace samples {

class RespawnCheckpoint : public PlayerTouchListener {
protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
