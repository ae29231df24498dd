/*
 * Ties a page view to its animator and to the canvas it borrows. Awake finds the parts on the root
 * object, SetCanvas moves the view between canvas and scene root, and ToBaseState undoes both the
 * subscriptions and the loan.
 */
#include "app/framework/BaseElementsContainer.h"

#include <stdexcept>

#include "app/framework/BasePageAnimator.h"
#include "app/framework/CanvasForPage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace catalogue {

void BaseElementsContainer::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _animator = GetComponent<BasePageAnimator>();
    if (_canvasGroup == nullptr || _animator == nullptr) {
        throw std::logic_error("page view '" + Object().Name() + "' needs a canvas group and a " +
                               "page animator on its root object");
    }
    _animator->Initialize();
}

void BaseElementsContainer::SetCanvas(CanvasForPage* canvas) {
    _canvas = canvas;
    Object().SetParent(canvas != nullptr ? &canvas->Object() : nullptr,
                       engine::ParentPlacement::KeepLocal);
}

void BaseElementsContainer::ToBaseState() {
    if (_animator != nullptr) {
        _animator->ToBaseState();
    }
    // A view without a canvas skips this, so a repeated reset does not free a canvas twice.
    if (_canvas != nullptr) {
        _canvas->SetFree();
    }
    SetCanvas(nullptr);
}

}  // namespace catalogue
