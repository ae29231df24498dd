/*
 * Keeps items in the order they were added and matches them through SameName, so icon and kind do
 * not count. Adding does not look for duplicates: one name can fill several slots, and a removal
 * frees the first of them.
 */
#include "samples/inventory/InventoryManager1.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "samples/common/Stub.h"

namespace samples {
namespace {

// The returned predicate refers to `item` and must not outlive it.
auto SameName(const Item1& item) {
    return [&item](const Item1& held) { return held.itemName == item.itemName; };
}

}  // namespace

bool InventoryManager1::AddItemToInventory(const Item1& item) {
    // A limit of zero or less refuses every item.
    if (static_cast<int>(_items.size()) >= maxInventorySlots) {
        engine::Log::Info("Inventory is full. Cannot add item: " + item.itemName);
        return false;
    }
    _items.push_back(item);
    engine::Log::Info("Item added to inventory: " + item.itemName);
    return true;
}

void InventoryManager1::RemoveItemFromInventory(const Item1& item) {
    const auto found = std::find_if(_items.begin(), _items.end(), SameName(item));
    if (found != _items.end()) {
        _items.erase(found);
        engine::Log::Info("Item removed from inventory: " + item.itemName);
    }
}

bool InventoryManager1::CheckIfItemExists(const Item1& item) const {
    return std::any_of(_items.begin(), _items.end(), SameName(item));
}

void InventoryManager1::UseItem(const Item1& /*item*/) {
    Stub::Called("InventoryManager1.UseItem");
}

}  // namespace samples
