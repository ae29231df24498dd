/*
 * Caches the canvas component beside it and passes itself back to the pool that its creator
 * assigned.
 */
#include "app/framework/CanvasForPage.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace catalogue {

void CanvasForPage::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    if (_canvas == nullptr) {
        throw std::logic_error("page canvas '" + Object().Name() +
                               "' has no canvas on its root object");
    }
}

engine::Canvas& CanvasForPage::Canvas() const {
    if (_canvas == nullptr) {
        throw std::logic_error("page canvas '" + Object().Name() + "' has no canvas");
    }
    return *_canvas;
}

void CanvasForPage::SetFree() {
    // Pool is set only after the object is built, so a canvas placed by other means has none and
    // cannot be returned.
    if (Pool == nullptr) {
        throw std::logic_error("page canvas '" + Object().Name() + "' was not built by a creator");
    }
    Pool->SetFree(*this);
}

}  // namespace catalogue
