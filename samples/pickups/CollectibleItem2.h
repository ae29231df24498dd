#pragma once
// A collectible of a kind, handed to the player's inventory (a stub there). Main thread only.

#include "samples/pickups/CollectibleType.h"
#include "samples/pickups/PlayerPickup.h"

namespace samples {

class CollectibleItem2 : public PlayerPickup {
public:
    // Scene data.
    CollectibleType collectibleType = CollectibleType::Coin;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
