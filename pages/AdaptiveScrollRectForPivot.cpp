/*
 * Watches the content's pivot and corrects the scroll state when it changes. Two remembered pivots
 * work independently: OnDrag uses one to shift the drag's start position, LateUpdate the other to
 * refresh the data behind the velocity. Both corrections run before the base class handler, which
 * would otherwise take the jump for real movement.
 */
#include "pages/AdaptiveScrollRectForPivot.h"

namespace catalogue {

using engine::PointerEventData;
using engine::Vector2;

namespace {

bool SamePivot(Vector2 a, Vector2 b) {
    // The limit is on the squared distance, so pivots closer than about 0.00001 count as equal.
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace

Vector2 AdaptiveScrollRectForPivot::ContentPivot() const {
    const engine::RectTransform* content = Content();
    return content ? content->Pivot() : Vector2{};
}

Vector2 AdaptiveScrollRectForPivot::ContentPosition() const {
    const engine::RectTransform* content = Content();
    return content ? content->AnchoredPosition() : Vector2{};
}

void AdaptiveScrollRectForPivot::Start() {
    ScrollRect::Start();
    // Taken as the baseline, so the first LateUpdate does not mistake the initial pivot for a
    // change.
    _preventPivotForUpdate = ContentPivot();
}

void AdaptiveScrollRectForPivot::OnDisable() {
    ScrollRect::OnDisable();
    _isDragging = false;
}

void AdaptiveScrollRectForPivot::OnBeginDrag(PointerEventData& data) {
    ScrollRect::OnBeginDrag(data);
    _isDragging = true;
    _preventPivotForDrag = ContentPivot();
    _startContentPosition = ContentPosition();
    _contentPositionInPreventFrame = ContentPosition();
}

void AdaptiveScrollRectForPivot::OnDrag(PointerEventData& data) {
    if (!SamePivot(ContentPivot(), _preventPivotForDrag)) {
        _preventPivotForDrag = ContentPivot();
        // Shifts the start by the jump alone. Start 100, last position 140 and position 190 after
        // the pivot change give 100 - 140 + 190 = 150, so the drag distance of 40 is kept.
        _startContentPosition =
            _startContentPosition - _contentPositionInPreventFrame + ContentPosition();
        SetContentStartPosition(_startContentPosition);
    }
    ScrollRect::OnDrag(data);
    // Sampled after the drag moved the content, so the next compensation sees only the jump made
    // by the pivot change, not this event's own travel.
    _contentPositionInPreventFrame = ContentPosition();
}

void AdaptiveScrollRectForPivot::OnEndDrag(PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    _isDragging = false;
}

void AdaptiveScrollRectForPivot::LateUpdate() {
    if (!SamePivot(ContentPivot(), _preventPivotForUpdate)) {
        // Resets the previous-frame data to the jumped position before the base class compares
        // against it.
        UpdatePrevData();
        _preventPivotForUpdate = ContentPivot();
    }
    ScrollRect::LateUpdate();
}

}  // namespace catalogue
