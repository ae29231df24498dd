/*
 * Keeps one picture of a scroll view's content centred and moves between pictures by easing the
 * content's anchored position. Initialize must succeed first, since it finds the scroll view and
 * subscribes to the content's size changes, which fill the list of target positions. Drags and
 * keys then merely pick an index and raise the glide flag; LateUpdate does the moving. Until the
 * list has entries, nothing moves.
 */
#include "pages/FixedScrollRect.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "pages/LinkedScrollRect.h"
#include "pages/OnRectTransformSizeChangedNotifier.h"

namespace catalogue {

void FixedScrollRect::Initialize() {
    if (_isInitialized) {
        return;
    }
    _transform = &Transform();
    _scrollRect = GetComponent<engine::ScrollRect>();
    if (_scrollRect == nullptr || _scrollRect->Content() == nullptr) {
        throw std::logic_error("FixedScrollRect on '" + Object().Name() +
                               "' needs a scroll view with content on its object");
    }
    auto* notifier =
        _scrollRect->Content()->Object().GetComponent<OnRectTransformSizeChangedNotifier>();
    if (notifier == nullptr) {
        throw std::logic_error("FixedScrollRect on '" + Object().Name() +
                               "': the content has no OnRectTransformSizeChangedNotifier");
    }
    _scrollRect->SetTakesKeys(false);
    _childPositions.clear();
    _subscriptions.Add(notifier->OnRectTransformSizeChanged, this,
                       &FixedScrollRect::UpdateChildPositions);
    // Set last, so a call that threw above leaves the component uninitialised and a later call
    // runs the checks again.
    _isInitialized = true;
}

void FixedScrollRect::OnDestroy() {
    _subscriptions.Clear();
}

void FixedScrollRect::ToBaseState() {
    _nowChild = 0;
}

void FixedScrollRect::OnBeginDrag(engine::PointerEventData& /*data*/) {
    // Stops LateUpdate from pulling the content away from the pointer; the drag flag likewise
    // keeps a size change from repositioning it.
    _needLerp = false;
    _isDragging = true;
}

void FixedScrollRect::OnEndDrag(engine::PointerEventData& data) {
    // Raised before the early returns, so a drag that picks no new picture still glides back to
    // the current one.
    _needLerp = true;
    _isDragging = false;
    if (_scrollRect == nullptr) {
        return;
    }
    // Inertia would carry the content past the picture the glide heads for.
    _scrollRect->StopMovement();
    // A drag that a nested-view link handed to the scroll view around the gallery is not a
    // swipe of the gallery, however slanted it was.
    if (const auto* link = GetComponent<LinkedScrollRect>();
        link != nullptr && link->LastDragOwner() == NowScrollRectDragging::Linked) {
        return;
    }
    // Only the signs are used below. With y pointing up, a drag to the right or down goes back;
    // the backward test comes first, so it wins when both axes scroll and the drag is right and
    // up.
    const engine::Vector2 direction = (data.position - data.pressPosition).Normalized();
    const bool horizontal = _scrollRect->Horizontal();
    const bool vertical = _scrollRect->Vertical();
    if ((direction.x > 0.0f && horizontal) || (direction.y < 0.0f && vertical)) {
        PreviousImage();
    } else if ((direction.x < 0.0f && horizontal) || (direction.y > 0.0f && vertical)) {
        NextImage();
    }
}

bool FixedScrollRect::OnKeyScroll(engine::KeyScroll step) {
    if (!_isInitialized || _isDragging || _childPositions.empty()) {
        return false;
    }
    switch (step) {
        case engine::KeyScroll::Left:
            PreviousImage();
            // True even at the first picture, where PreviousImage does nothing: the key counts as
            // handled at either end.
            return true;
        case engine::KeyScroll::Right:
            NextImage();
            return true;
        case engine::KeyScroll::Home:
            SetChildWithLerp(0);
            return true;
        case engine::KeyScroll::End:
            SetChildWithLerp(static_cast<int>(_childPositions.size()) - 1);
            return true;
        default:
            return false;
    }
}

void FixedScrollRect::PreviousImage() {
    if (_nowChild - 1 >= 0) {
        SetChildWithLerp(_nowChild - 1);
    }
}

void FixedScrollRect::NextImage() {
    if (_nowChild + 1 < static_cast<int>(_childPositions.size())) {
        SetChildWithLerp(_nowChild + 1);
    }
}

void FixedScrollRect::SetChildWithLerp(int page) {
    _nowChild = page;
    _needLerp = true;
}

void FixedScrollRect::SetChild(int page) {
    _nowChild = page;
    engine::RectTransform* content = Content();
    if (content != nullptr && !_childPositions.empty()) {
        content->SetAnchoredPosition(PositionOf(page));
    }
}

void FixedScrollRect::LateUpdate() {
    engine::RectTransform* content = Content();
    if (!_needLerp || _childPositions.empty() || content == nullptr) {
        return;
    }
    // At rate 10 and a 0.02 s frame, t is 0.2, so 300 units of remaining way become 240. A 0.2 s
    // frame would give 2 and overshoot; the clamp makes it land on the target.
    const float t = std::clamp(decelerationRate * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vector2 target = PositionOf(_nowChild);
    const engine::Vector2 position = content->AnchoredPosition();
    const engine::Vector2 next = position + (target - position) * t;
    // Easing by a share of the way only creeps closer, so the glide needs this cut-off to end. The
    // limit is squared: 0.25 means half a unit.
    if ((next - target).SqrMagnitude() > minLerpedMagnitude) {
        content->SetAnchoredPosition(next);
    } else {
        content->SetAnchoredPosition(target);
        _needLerp = false;
    }
}

void FixedScrollRect::UpdateChildPositions() {
    engine::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    // The children's positions are read right after this, so the layout has to be up to date
    // first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    _childPositions = GetChildPositions();
    // A size change puts the current picture in place at once, even in mid-glide; during a drag
    // only the list is refreshed.
    if (!_isDragging && !_childPositions.empty()) {
        SetChild(_nowChild);
    }
}

std::vector<engine::Vector2> FixedScrollRect::GetChildPositions() const {
    std::vector<engine::Vector2> positions;
    engine::RectTransform* content = Content();
    if (content == nullptr || _transform == nullptr) {
        return positions;
    }
    const engine::Vector2 size = _transform->Size();
    engine::GameObject& contentObject = content->Object();
    for (std::size_t i = 0; i < contentObject.ChildCount(); ++i) {
        engine::GameObject& child = contentObject.Child(i);
        // Skipped children take no slot, so a page index counts active children and can differ
        // from the child index.
        if (!child.ActiveSelf()) {
            continue;
        }
        const engine::Vector2 anchored = child.Transform().AnchoredPosition();
        // In a 400 by 300 gallery, a child at (600, -150) gives 200 - 600 = -400 and -150 + 150 =
        // 0: moving the content by -400 brings that child to the centre.
        positions.push_back({size.x * 0.5f - anchored.x, size.y * -0.5f - anchored.y});
    }
    return positions;
}

engine::RectTransform* FixedScrollRect::Content() const {
    return _scrollRect != nullptr ? _scrollRect->Content() : nullptr;
}

engine::Vector2 FixedScrollRect::PositionOf(int page) const {
    // Callers check that the list is not empty; with no entries, last would be -1 and neither the
    // clamp nor the index would be valid.
    const int last = static_cast<int>(_childPositions.size()) - 1;
    return _childPositions[static_cast<std::size_t>(std::clamp(page, 0, last))];
}

}  // namespace catalogue
