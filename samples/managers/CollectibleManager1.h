#pragma once
// Counts collected items, each once (by its name). Single. Main thread only.

#include <set>
#include <string>

#include "samples/common/SingleComponent.h"

namespace samples {

class CollectibleManager1 : public SingleComponent<CollectibleManager1> {
public:
    // False when the item was registered before.
    bool RegisterCollected(const std::string& itemName) {
        return _collected.insert(itemName).second;
    }
    int TotalCollected() const { return static_cast<int>(_collected.size()); }

protected:
    void Awake() override { ClaimInstance(); }

private:
    std::set<std::string> _collected;
};

}  // namespace samples
