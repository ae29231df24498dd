#pragma once
// An inventory item: its name, icon and kind.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "samples/inventory/ItemType1.h"

namespace samples {

struct Item1 {
    std::string itemName;
    std::shared_ptr<engine::Sprite> itemIcon;
    ItemType1 itemType = ItemType1::Consumable();
};

}  // namespace samples
