#pragma once
// A collectible worth scoreValue to the ScoreManager1 on the player. Main thread only.

#include "samples/pickups/PlayerPickup.h"

namespace samples {

class Collectible2 : public PlayerPickup {
public:
    // Scene data.
    int scoreValue = 10;

protected:
    void Collect(engine::GameObject& player) override;
};

}  // namespace samples
