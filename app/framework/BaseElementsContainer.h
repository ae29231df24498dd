#pragma once
// The root component of a page's view: the page's widgets hang below it, and its own object carries
// the canvas group and the page animator. While in use the view sits on a pooled canvas of its own.
// Concrete views derive from PooledElementsContainer<Self>. Main thread only.

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace catalogue {

class BasePageAnimator;
class CanvasForPage;

class BaseElementsContainer : public engine::Component {
public:
    // Scene data, copied into the page that takes this view.
    bool isHideByEscape = true;
    bool isShowInterAdAfterHide = true;

    bool IsHideByEscape() const { return isHideByEscape; }
    bool IsShowInterAdAfterHide() const { return isShowInterAdAfterHide; }
    BasePageAnimator* Animator() const { return _animator; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup; }

    CanvasForPage* Canvas() const { return _canvas; }
    // Moves the view under the canvas (none: to the scene root), keeping its local placement.
    void SetCanvas(CanvasForPage* canvas);

    // Clears the animator's subscribers and hands the canvas back. Overrides run this first, then
    // reset their own widgets.
    virtual void ToBaseState();
    // Resets the view and returns it to its pool.
    virtual void SetFree() = 0;

protected:
    // Creation hook: caches the canvas group and animator and initialises the animator (which
    // deactivates the view). Throws std::logic_error when either is missing. Overrides call it
    // first.
    void Awake() override;

private:
    CanvasForPage* _canvas = nullptr;
    BasePageAnimator* _animator = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace catalogue
