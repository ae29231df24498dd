#pragma once
// A health pickup: calls the player's PlayerHealth1.Heal (which does nothing). Main thread only.

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class HealthPickup1 : public PlayerPickup {
public:
    // Scene data.
    int healAmount = 20;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
