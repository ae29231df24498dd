/*
 * Gives its key ID to the player's inventory; without an inventory the key is still used up.
 */
#include "samples/pickups/KeyCollectible1.h"

#include "samples/player/PlayerInventory1.h"

namespace samples {

void KeyCollectible1::Collect(engine::GameObject& player) {
    if (auto* inventory = player.GetComponent<PlayerInventory1>()) {
        inventory->AddKey(keyID);
    }
}

}  // namespace samples
