#pragma once
// A power-up that calls the player controller's double-jump stub. Main thread only.

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class DoubleJumpPowerUp1 : public PlayerPickup {
protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
