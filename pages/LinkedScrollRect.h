#pragma once
// Sits on a scroll view nested inside another one (a horizontal gallery in a vertical page) and
// decides, per drag, who the drag belongs to: once the pointer has travelled minMagnitudeToDrag
// along the own view's axis the own view follows it; once it has travelled that far along the
// other axis first, every further drag event goes to the outer scroll view instead and the own
// content stays where it was. Until then the own content stays put. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "pages/NowScrollRectDragging.h"

namespace engine {
class ScrollRect;
}

namespace catalogue {

class LinkedScrollRect : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    // Scene data: pointer travel (UI pixels) after which the drag is given to one of the views.
    float minMagnitudeToDrag = 10.0f;

    engine::ScrollRect* ScrollRect() const { return _scrollRect; }
    // The nearest scroll view among the ancestors; none when there is none.
    engine::ScrollRect* LinkedScrollRectView() const { return _linkedScrollRect.Get(); }
    NowScrollRectDragging NowDragging() const { return _nowDragging; }
    // Who the running drag belongs to, or the last one once it has ended (until the next drag
    // begins), so that other handlers of the drag's end can still ask.
    NowScrollRectDragging LastDragOwner() const { return _lastDragOwner; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    // Keeps the event from the own scroll view unless the drag is its own, whichever of the two
    // components comes first on the object.
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void Decide(const engine::PointerEventData& data);
    void PassToLinked(engine::PointerEventData& data);

    engine::ScrollRect* _scrollRect = nullptr;
    engine::WeakRef<engine::ScrollRect> _linkedScrollRect;
    engine::Vector2 _onBeginDragContentAnchoredPosition;
    NowScrollRectDragging _nowDragging = NowScrollRectDragging::Undetected;
    NowScrollRectDragging _lastDragOwner = NowScrollRectDragging::Undetected;
    bool _isLinkedOnBeginDragCalled = false;
};

}  // namespace catalogue
