/*
 * Removes the first held item with the same name; later duplicates stay and an unknown name
 * changes nothing.
 */
#include "samples/inventory/InventoryManager2.h"

#include <algorithm>

namespace samples {

void InventoryManager2::RemoveItem(const Item1& item) {
    const auto found = std::find_if(_items.begin(), _items.end(), [&](const Item1& held) {
        return held.itemName == item.itemName;
    });
    if (found != _items.end()) {
        _items.erase(found);
    }
}

}  // namespace samples
