/*
 * Lends out canvases and tracks the sorting orders in use. GetFree takes the oldest freed canvas
 * or has one created, then puts it on top; SetFree queues it and releases its order.
 */
#include "app/framework/CanvasPool.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace catalogue {

ICreation<CanvasForPage>* CanvasPool::Creator() {
    if (_creator == nullptr) {
        _creator = Object().GetComponent<ICreation<CanvasForPage>>();
    }
    return _creator;
}

CanvasForPage& CanvasPool::GetFree() {
    CanvasForPage* canvas = nullptr;
    if (!_freeCanvases.empty()) {
        canvas = _freeCanvases.front();
        _freeCanvases.pop_front();
    } else {
        ICreation<CanvasForPage>* creator = Creator();
        if (creator == nullptr) {
            throw std::logic_error("canvas pool '" + Object().Name() +
                                   "' has no canvas creator on its object");
        }
        canvas = &creator->Create();
    }
    // The set is sorted, so its last element is the largest. With 1, 2 and 3 in use and 2 freed,
    // the next order is 4; once 3 and 4 are freed as well, it is 2.
    const int order = (_sortingOrders.empty() ? 0 : *_sortingOrders.rbegin()) + 1;
    canvas->Canvas().SetSortingOrder(order);
    _sortingOrders.insert(order);
    return *canvas;
}

void CanvasPool::SetFree(CanvasForPage& toSetFree) {
    _freeCanvases.push_back(&toSetFree);
    // The canvas still carries the order GetFree gave it, and that value is the key to remove.
    _sortingOrders.erase(toSetFree.Canvas().SortingOrder());
}

}  // namespace catalogue
