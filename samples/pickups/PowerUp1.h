#pragma once
// A power-up that calls the player controller's speed-boost stub. Main thread only.

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class PowerUp1 : public PlayerPickup {
public:
    // Scene data.
    float speedBoost = 2.0f;
    float duration = 5.0f;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
