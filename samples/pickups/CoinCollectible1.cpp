/*
 * Adds the coin's value to the player's inventory; without an inventory the coin is used up for
 * nothing.
 */
#include "samples/pickups/CoinCollectible1.h"

#include "samples/player/PlayerInventory1.h"

namespace samples {

void CoinCollectible1::Collect(engine::GameObject& player) {
    if (auto* inventory = player.GetComponent<PlayerInventory1>()) {
        inventory->AddCoins(coinValue);
    }
}

}  // namespace samples
