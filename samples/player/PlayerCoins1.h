#pragma once
// Counts the coins the player picked up. Main thread only.

#include "engine/core/Component.h"

namespace samples {

class PlayerCoins1 : public engine::Component {
public:
    int coins = 0;

    void AddCoins(int amount) { coins += amount; }
};

}  // namespace samples
