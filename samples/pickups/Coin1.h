#pragma once
// A coin: the player's PlayerCoins1 gains coinValue. Main thread only.

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class Coin1 : public PlayerPickup {
public:
    // Scene data.
    int coinValue = 10;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
