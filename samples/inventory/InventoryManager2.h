#pragma once
// A plain list of items: adding and removing (the first of that name) without checks or
// messages. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "samples/inventory/Item1.h"

namespace samples {

class InventoryManager2 : public engine::Component {
public:
    // Scene data; not enforced.
    int maxInventorySlots = 10;

    void AddItem(const Item1& item) { _items.push_back(item); }
    void RemoveItem(const Item1& item);
    const std::vector<Item1>& Items() const { return _items; }

private:
    std::vector<Item1> _items;
};

}  // namespace samples
