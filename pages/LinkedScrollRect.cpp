/*
 * Runs each drag through a small state machine. OnBeginDrag records where the content stands and
 * resets the owner to Undetected; OnDrag asks Decide for an owner and then either leaves the drag
 * to the own view or forwards it through PassToLinked; OnEndDrag closes the outer view's drag if
 * one was opened. Once an owner is chosen, Decide is not asked again during that drag.
 */
#include "pages/LinkedScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace catalogue {

void LinkedScrollRect::Awake() {
    _scrollRect = GetComponent<engine::ScrollRect>();
    // Starting at the parent keeps the own scroll view out of the search.
    engine::GameObject* parent = Object().Parent();
    _linkedScrollRect =
        parent != nullptr ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

void LinkedScrollRect::OnBeginDrag(engine::PointerEventData& /*data*/) {
    // A scroll view added after this component was not there when it was created.
    if (_scrollRect == nullptr) {
        _scrollRect = GetComponent<engine::ScrollRect>();
    }
    if (_scrollRect != nullptr && _scrollRect->Content() != nullptr) {
        _onBeginDragContentAnchoredPosition = _scrollRect->Content()->AnchoredPosition();
    }
    _nowDragging = NowScrollRectDragging::Undetected;
    _lastDragOwner = NowScrollRectDragging::Undetected;
}

void LinkedScrollRect::OnDrag(engine::PointerEventData& data) {
    if (_nowDragging == NowScrollRectDragging::This) {
        return;
    }
    if (_scrollRect != nullptr && _scrollRect->Content() != nullptr) {
        _scrollRect->Content()->SetAnchoredPosition(_onBeginDragContentAnchoredPosition);
    }
    if (_nowDragging == NowScrollRectDragging::Linked) {
        PassToLinked(data);
    } else {
        // The event that settles the owner is only consumed; a drag given to the outer view
        // reaches it from the next event on.
        Decide(data);
    }
    // A scroll view after this component on the object must not move the content either; the
    // event that hands the drag to the own view is not passed on to it.
    data.used = true;
}

void LinkedScrollRect::OnEndDrag(engine::PointerEventData& data) {
    // The outer view gets an end only if it got a begin, so its calls stay paired even when the
    // drag ends right after the decision.
    if (_nowDragging == NowScrollRectDragging::Linked && _isLinkedOnBeginDragCalled) {
        if (engine::ScrollRect* linked = _linkedScrollRect.Get()) {
            linked->OnEndDrag(data);
        }
    }
    _isLinkedOnBeginDragCalled = false;
    _nowDragging = NowScrollRectDragging::Undetected;
}

void LinkedScrollRect::Decide(const engine::PointerEventData& data) {
    const engine::Vector2 travel = data.position - data.pressPosition;
    const bool horizontal = _scrollRect != nullptr && _scrollRect->Horizontal();
    const float alongOwnAxis = std::fabs(horizontal ? travel.x : travel.y);
    const float alongOtherAxis = std::fabs(horizontal ? travel.y : travel.x);
    // The own axis is tested first and wins a tie. With a limit of 10 and a horizontal view,
    // travel (12, 15) gives This, (4, -11) gives Linked, and (6, 8) stays Undetected although its
    // length is 10.
    if (alongOwnAxis >= minMagnitudeToDrag) {
        _nowDragging = NowScrollRectDragging::This;
    } else if (alongOtherAxis >= minMagnitudeToDrag) {
        _nowDragging = NowScrollRectDragging::Linked;
    }
    _lastDragOwner = _nowDragging;
}

void LinkedScrollRect::PassToLinked(engine::PointerEventData& data) {
    engine::ScrollRect* linked = _linkedScrollRect.Get();
    if (linked == nullptr) {
        return;
    }
    if (!_isLinkedOnBeginDragCalled) {
        linked->OnBeginDrag(data);
        _isLinkedOnBeginDragCalled = true;
    }
    linked->OnDrag(data);
}

}  // namespace catalogue
