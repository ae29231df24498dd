/*
 * Adds the coin's value to PlayerCoins1; a player without that component gains nothing, yet the
 * coin is still used up.
 */
#include "samples/pickups/Coin1.h"

#include "samples/player/PlayerCoins1.h"

namespace samples {

void Coin1::Collect(engine::GameObject& player) {
    if (auto* coins = player.GetComponent<PlayerCoins1>()) {
        coins->AddCoins(coinValue);
    }
}

}  // namespace samples
