#pragma once
// The player's coin counter, with key and item operations declared as stubs. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "samples/pickups/CollectibleType.h"

namespace samples {

class PlayerInventory1 : public engine::Component {
public:
    int coins = 0;

    void AddCoins(int amount) { coins += amount; }
    // Stubs: no key is ever held.
    void AddKey(const std::string& keyID);
    bool HasKey(const std::string& keyID) const;
    void AddCollectible(CollectibleType type);
};

}  // namespace samples
