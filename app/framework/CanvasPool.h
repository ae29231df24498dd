#pragma once
// Hands out page canvases, each drawn above every canvas in use: a taken canvas gets the largest
// sorting order in use plus one (1 when none is in use). Freed canvases are reused oldest first;
// a freed order leaves a gap that is filled only once the orders above it are freed too.
// Main thread only.

#include <list>
#include <set>

#include "app/framework/CanvasForPage.h"
#include "app/framework/ICreation.h"
#include "app/framework/IPool.h"
#include "engine/core/Component.h"

namespace catalogue {

class CanvasPool : public engine::Component, public IPool<CanvasForPage> {
public:
    // Found on this object on first use and cached.
    ICreation<CanvasForPage>* Creator() override;
    void SetCreator(ICreation<CanvasForPage>* creator) override { _creator = creator; }
    CanvasForPage& GetFree() override;
    void SetFree(CanvasForPage& toSetFree) override;

private:
    std::list<CanvasForPage*> _freeCanvases;
    std::set<int> _sortingOrders;
    ICreation<CanvasForPage>* _creator = nullptr;
};

}  // namespace catalogue
