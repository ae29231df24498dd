#pragma once
// A power-up with no effect: it is only used up. Main thread only.

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class PowerUpEffect1 : public PlayerPickup {
public:
    // Scene data.
    float duration = 5.0f;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
