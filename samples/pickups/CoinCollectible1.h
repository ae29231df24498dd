#pragma once
// A coin for the player's PlayerInventory1, which gains coinValue. Main thread only.

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class CoinCollectible1 : public PlayerPickup {
public:
    // Scene data.
    int coinValue = 10;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
