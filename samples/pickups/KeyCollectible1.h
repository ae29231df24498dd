#pragma once
// A key, handed to the player's PlayerInventory1 (a stub there). Main thread only.

#include <string>

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class KeyCollectible1 : public PlayerPickup {
public:
    // Scene data.
    std::string keyID;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
