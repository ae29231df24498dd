#pragma once
// Sends a "Player" that touches it to the target's position. Main thread only.

#include "engine/core/Lifetime.h"
#include "samples/common/PlayerTouchListener.h"

namespace samples {

class Teleporter1 : public PlayerTouchListener {
public:
    // Scene data.
    engine::WeakRef<engine::GameObject> target;

protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
