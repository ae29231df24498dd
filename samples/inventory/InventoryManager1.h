#pragma once
// The player's items, at most maxInventorySlots of them; items are told apart by name. Adding and
// removing log what happened. UseItem is a stub. Single. Main thread only.

#include <string>
#include <vector>

#include "samples/common/SingleComponent.h"
#include "samples/inventory/Item1.h"

namespace samples {

class InventoryManager1 : public SingleComponent<InventoryManager1> {
public:
    // Scene data.
    int maxInventorySlots = 10;

    // Logs "Item added to inventory: <name>" and returns true, or, when full, logs "Inventory is
    // full. Cannot add item: <name>" and returns false.
    bool AddItemToInventory(const Item1& item);
    // When present: removes it and logs "Item removed from inventory: <name>".
    void RemoveItemFromInventory(const Item1& item);
    bool CheckIfItemExists(const Item1& item) const;
    // Stub.
    void UseItem(const Item1& item);

    const std::vector<Item1>& Items() const { return _items; }

protected:
    void Awake() override { ClaimInstance(); }

private:
    std::vector<Item1> _items;
};

}  // namespace samples
