/*
 * Each method only reports its call through Stub. Nothing is stored, so HasKey answers false even
 * for a key just passed to AddKey.
 */
#include "samples/player/PlayerInventory1.h"

#include "samples/common/Stub.h"

namespace samples {

void PlayerInventory1::AddKey(const std::string& /*keyID*/) {
    Stub::Called("PlayerInventory1.AddKey");
}

bool PlayerInventory1::HasKey(const std::string& /*keyID*/) const {
    Stub::Called("PlayerInventory1.HasKey");
    return false;
}

void PlayerInventory1::AddCollectible(CollectibleType /*type*/) {
    Stub::Called("PlayerInventory1.AddCollectible");
}

}  // namespace samples
