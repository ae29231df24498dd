/*
 * Hands its kind to the player's inventory; without an inventory the item is still used up.
 */
#include "samples/pickups/CollectibleItem2.h"

#include "samples/player/PlayerInventory1.h"

namespace samples {

void CollectibleItem2::Collect(engine::GameObject& player) {
    if (auto* inventory = player.GetComponent<PlayerInventory1>()) {
        inventory->AddCollectible(collectibleType);
    }
}

}  // namespace samples
