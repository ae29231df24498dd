/*
 * Moves a content rectangle behind a view rectangle in answer to drags, wheel, keys, focus and
 * scrollbars. Both rectangles are measured into cached bounds in the view's local space, and the
 * offset and normalized-position helpers work from that cache, so UpdateBounds has to run before
 * them and again after the content moves. Input handlers place the content at once; LateUpdate
 * then adds spring and glide, derives the drag velocity from the movement between frames, and
 * updates scrollbars and listeners if something changed. Scrollbars feed back through the
 * normalized-position setters, which convert a 0 to 1 value into an anchored position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

Rect FromCenterSize(Vector2 center, Vector2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

// The content's corners in the view's local space.
Rect ContentBoundsInView(const RectTransform& view, const RectTransform& content) {
    Vector2 corners[4];
    content.GetWorldCorners(corners);
    const Affine2 toView = view.WorldToLocal();
    Vector2 min = toView.Apply(corners[0]);
    Vector2 max = min;
    // Taking the extremes of all four corners gives an upright box even when the content is
    // rotated or flipped against the view.
    for (const Vector2& corner : corners) {
        const Vector2 local = toView.Apply(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Content smaller than the view counts as large as the view, grown away from its pivot: content
// pinned at its top (pivot y 1) grows downwards, so it rests against the view's top edge.
Rect PadToView(const Rect& view, const Rect& content, Vector2 contentPivot) {
    Vector2 size = content.Size();
    Vector2 center = content.Center();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Moving the centre keeps the pivot side fixed. View height 100, content height 60,
            // pivot y 1: excess is 40, the centre drops by 20 and the half height grows from 30 to
            // 50, so the top edge stays put.
            center[axis] -= excess * (contentPivot[axis] - 0.5f);
            size[axis] = view.Size()[axis];
        }
    }
    return FromCenterSize(center, size);
}

// How far the content (moved by `delta`) must move to be back inside the view, per enabled axis.
Vector2 OffsetIntoView(const Rect& view, const Rect& content, bool horizontal, bool vertical,
                       Vector2 delta) {
    // For a view of 0 to 100 and content of 0 to 300 moved by +20, a gap of 20 opens at the low
    // side; minOffset is -20 and becomes the correction. Content that went through PadToView is at
    // least as long as the view, so a gap can be open at only one side of an axis. The tolerance
    // keeps rounding errors from counting as a gap.
    Vector2 offset;
    constexpr float tolerance = 0.001f;
    if (horizontal) {
        const float minOffset = view.Min().x - (content.Min().x + delta.x);
        const float maxOffset = view.Max().x - (content.Max().x + delta.x);
        if (minOffset < -tolerance) {
            offset.x = minOffset;
        } else if (maxOffset > tolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = view.Min().y - (content.Min().y + delta.y);
        const float maxOffset = view.Max().y - (content.Max().y + delta.y);
        if (maxOffset > tolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -tolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Pulling past the edge moves the content less and less, never more than one view length.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // With a view of 550, a pull of 100 gives 1 - 1 / 1.1, about 0.091, times 550 = 50. The factor
    // approaches 1 as the pull grows, which sets the limit of one view length. The sign follows
    // the pull.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`; never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The two comparisons agree when the output has passed the target from either side; it is then
    // put exactly on the target and the speed dropped, or the spring would swing back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace

ScrollRect::~ScrollRect() {
    // Passing null only unsubscribes, so a scrollbar that outlives this view no longer calls into
    // it.
    SetScrollbar(_horizontalScrollbar, nullptr, &ScrollRect::SetHorizontalNormalizedPosition);
    SetScrollbar(_verticalScrollbar, nullptr, &ScrollRect::SetVerticalNormalizedPosition);
}

RectTransform* ScrollRect::Content() const {
    // The reference is weak and may yield null, so the methods here look the content up again on
    // each call and check it.
    GameObject* content = _content.Get();
    return content ? &content->Transform() : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    _content = content ? &content->Object() : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    GameObject* viewport = _viewport.Get();
    return viewport ? &viewport->Transform() : nullptr;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport ? &viewport->Object() : nullptr;
}

RectTransform& ScrollRect::ViewRect() const {
    RectTransform* viewport = Viewport();
    return viewport ? *viewport : Transform();
}

Scrollbar* ScrollRect::HorizontalScrollbar() const {
    return _horizontalScrollbar.Get();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    SetScrollbar(_horizontalScrollbar, scrollbar, &ScrollRect::SetHorizontalNormalizedPosition);
}

Scrollbar* ScrollRect::VerticalScrollbar() const {
    return _verticalScrollbar.Get();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    SetScrollbar(_verticalScrollbar, scrollbar, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::SetScrollbar(WeakRef<Scrollbar>& slot, Scrollbar* scrollbar,
                              void (ScrollRect::*listener)(float)) {
    // The old subscription goes before the slot is overwritten, since afterwards the previous
    // scrollbar could no longer be reached. Setting the same scrollbar again therefore still
    // leaves one subscription. The listener has to be the one this slot was subscribed with.
    if (Scrollbar* previous = slot.Get()) {
        previous->OnValueChanged.Unsubscribe(this, listener);
    }
    slot = scrollbar;
    if (scrollbar) {
        scrollbar->OnValueChanged.Subscribe(this, listener);
    }
}

void ScrollRect::Start() {
    GameObject& view = ViewRect().Object();
    if (!view.GetComponent<RectMask2D>()) {
        view.AddComponent<RectMask2D>();
    }
}

// Drops all motion state, so a re-enabled view starts at rest; OnDrag events of an interrupted
// drag are ignored until the next OnBeginDrag.
void ScrollRect::OnDisable() {
    _edgeHold.reset();
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

// Refreshes the cache that CalculateOffset and NormalizedPositionInBounds read. The content part
// is the padded rectangle, so its size may exceed the real content's. Without content it is an
// empty rectangle.
void ScrollRect::UpdateBounds() {
    const RectTransform& view = ViewRect();
    _viewBounds = view.GetRect();
    RectTransform* content = Content();
    if (!content) {
        _contentBounds = {};
        return;
    }
    _contentBounds = PadToView(_viewBounds, ContentBoundsInView(view, *content), content->Pivot());
}

// Here `delta` is a planned move measured from the content's position at the last UpdateBounds;
// the result is what must be added to that move to keep the view covered. Unrestricted movement
// needs no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    if (_movementType == MovementType::Unrestricted) {
        return {};
    }
    return OffsetIntoView(_viewBounds, _contentBounds, _horizontal, _vertical, delta);
}

// A disabled axis keeps its present coordinate whatever the caller computed. The bounds are
// measured again only after a real move, so callers can go on reading them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::UpdatePrevData() {
    RectTransform* content = Content();
    _prevPosition = content ? content->AnchoredPosition() : Vector2{};
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

// Pressing down already stops a glide and the following of Home or End, even if no drag comes of
// it.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    _velocity = {};
    _edgeHold.reset();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    // The start point is kept in the view's local space, so the pointer's travel comes out in the
    // view's units at any scale.
    _pointerStartLocalCursor = ViewRect().InverseTransformPoint(data.position);
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (!_dragging || !IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    const Vector2 pointerDelta =
        ViewRect().InverseTransformPoint(data.position) - _pointerStartLocalCursor;
    // The position is worked out from the drag's start each time, not from the previous event, so
    // rounding and rubber damping do not pile up.
    Vector2 position = _contentStartPosition + pointerDelta;
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This puts the content exactly on the edge; Elastic then lets part of the pull back in.
    // Pulled 100 past the edge of a 550 long view, the offset is -100 and RubberDelta gives -50,
    // so subtracting it leaves the content 50 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    // The velocity is left as it is, for LateUpdate to turn into a glide.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = Content();
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    // The content moves against the wheel; a single-axis view takes the dominant wheel axis.
    Vector2 delta = -data.scrollDelta;
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            // The sign flips because right and towards the user both mean forward: a wheel x of +1
            // becomes a delta.y of +1, the same as a wheel y of -1.
            delta.y = -delta.x;
        }
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = -delta.y;
        }
        delta.y = 0.0f;
    }
    // Tells the next LateUpdate to spring back more slowly; it is cleared at the end of that call.
    _scrolling = true;
    Vector2 position = content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may be wheeled past its edge here and is brought back by the spring in
    // LateUpdate.
    if (_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

bool ScrollRect::OnKeyScroll(KeyScroll step) {
    RectTransform* content = Content();
    if (!_takesKeys || !IsActiveAndEnabled() || !content || _dragging) {
        return false;
    }
    const bool edge = step == KeyScroll::Home || step == KeyScroll::End;
    const bool across = step == KeyScroll::Left || step == KeyScroll::Right;
    // Home and End need either axis, Left and Right the horizontal one, the other steps the
    // vertical one. A step that does not fit returns false before any state is touched, so a
    // running glide goes on.
    if ((edge && !_vertical && !_horizontal) || (!edge && across && !_horizontal) ||
        (!edge && !across && !_vertical)) {
        return false;
    }
    _velocity = {};
    _edgeHold.reset();
    if (edge) {
        // Home is the top of a vertical view and the left of a horizontal one.
        const Axis axis = _vertical ? Axis::Vertical : Axis::Horizontal;
        const bool home = step == KeyScroll::Home;
        UpdateBounds();
        _edgeHold =
            EdgeHold{axis, (axis == Axis::Vertical) == home ? 1.0f : 0.0f, _contentBounds.Size()};
        SetNormalizedPosition(axis, _edgeHold->position);
        // The hold is carried on by LateUpdate, which has to run again even if no further input
        // arrives.
        FrameDemand::RequestNextFrame();
        return true;
    }
    UpdateBounds();
    const int axis = across ? 0 : 1;
    constexpr float LineShare = 0.1f;
    constexpr float PageShare = 0.9f;
    const float length = _viewBounds.Size()[axis];
    const bool page = step == KeyScroll::PageUp || step == KeyScroll::PageDown;
    // With a sensitivity of 80, a view 600 long moves by max(80, 60) = 80 per line and 540 per
    // page; one 1000 long moves by 100 per line.
    const float distance =
        page ? length * PageShare : std::max(_scrollSensitivity, length * LineShare);
    // Up and Left reveal what lies before: the content moves down or right.
    const bool back = step == KeyScroll::Up || step == KeyScroll::PageUp || step == KeyScroll::Left;
    Vector2 position = content->AnchoredPosition();
    // With y up, Up gives -1 (content goes down) and Down +1, while Left gives +1 (content goes
    // right) and Right -1.
    position[axis] += (across == back ? 1.0f : -1.0f) * distance;
    // Calling OffsetIntoView directly stops the keys at the edges for every movement type;
    // CalculateOffset would let Unrestricted content go past them.
    position += OffsetIntoView(_viewBounds, _contentBounds, _horizontal, _vertical,
                               position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    return true;
}

void ScrollRect::OnDescendantFocused(GameObject& focused) {
    if (_revealsFocus) {
        ScrollToShow(focused.Transform(), _revealMargin);
    }
}

void ScrollRect::ScrollToShow(const RectTransform& target, float margin) {
    RectTransform* content = Content();
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    const RectTransform& viewRect = ViewRect();
    const Rect view = viewRect.WorldRect();
    const Rect shown = target.WorldRect();
    const bool enabled[] = {_horizontal, _vertical};
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) {
            continue;
        }
        // World units to the content's own: the view's scale.
        const float localLength = viewRect.Size()[axis];
        // Both rectangles are compared in world space, so the margin is scaled up to world units
        // and the resulting move is divided by the same scale before it is added to the anchored
        // position.
        const float scale = localLength > 0.0f ? view.Size()[axis] / localLength : 1.0f;
        const float low = shown.Min()[axis] - margin * scale;
        const float high = shown.Max()[axis] + margin * scale;
        const float viewLow = view.Min()[axis];
        const float viewHigh = view.Max()[axis];
        // Along y the start is the top.
        const bool tooLong = high - low > viewHigh - viewLow;
        float move = 0.0f;
        // A target at 650 to 700 with margin 10, in a view of 0 to 600 at scale 1, gives high =
        // 710 and a move of -110. When the target is too long, both ends cannot fit, so only its
        // left or top end is lined up.
        if (tooLong) {
            move = axis == 0 ? viewLow - low : viewHigh - high;
        } else if (low < viewLow) {
            move = viewLow - low;
        } else if (high > viewHigh) {
            move = viewHigh - high;
        }
        delta[axis] = scale > 0.0f ? move / scale : 0.0f;
    }
    _velocity = {};
    _edgeHold.reset();
    Vector2 position = content->AnchoredPosition() + delta;
    // Even a target close to the content's end cannot drag the content past its edge, whatever the
    // movement type.
    position += OffsetIntoView(_viewBounds, _contentBounds, _horizontal, _vertical, delta);
    SetContentAnchoredPosition(position);
}

// The order matters: measure, renew an edge hold, spring or glide, take the drag velocity, report
// changes, store this frame's values. The velocity needs the previous frame's position, so
// UpdatePrevData must come after it.
void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    if (_edgeHold && !_dragging) {
        // A list that adds elements at the end it reaches keeps growing there for a while.
        constexpr int LongestEdgeHold = 600;
        constexpr int StillFramesToStop = 5;
        const Vector2 size = _contentBounds.Size();
        // Any change of size restarts the count, so the hold lasts until the layout has settled,
        // or for 601 frames at most if it never does.
        _edgeHold->stillFrames = size == _edgeHold->contentSize ? _edgeHold->stillFrames + 1 : 0;
        _edgeHold->contentSize = size;
        SetNormalizedPosition(_edgeHold->axis, _edgeHold->position);
        if (_edgeHold->stillFrames >= StillFramesToStop || ++_edgeHold->frames > LongestEdgeHold) {
            _edgeHold.reset();
        } else {
            FrameDemand::RequestNextFrame();
        }
    }
    const float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A frame without elapsed time moves nothing and would divide by zero in the velocity below.
    if (deltaTime > 0.0f) {
        if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Each axis picks its own mode: one that is past its edge springs back while the
                // other may still glide.
                if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = _velocity[axis];
                    // Wheel input in this frame triples the time, from 0.1 to 0.3 seconds at the
                    // default, so the spring does not fight the wheel as hard.
                    const float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis],
                                                speed, smoothTime, deltaTime);
                    _velocity[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (_inertia) {
                    // Raising the rate to the elapsed time makes the glide independent of the
                    // frame rate: at 0.135, a speed of 1000 falls to about 367 after half a second
                    // and 135 after a full one.
                    _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                    // Decay alone would take very long to reach zero, and a velocity other than
                    // zero keeps requesting frames below.
                    if (std::fabs(_velocity[axis]) < 1.0f) {
                        _velocity[axis] = 0.0f;
                    }
                    position[axis] += _velocity[axis] * deltaTime;
                } else {
                    _velocity[axis] = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped) {
                position += CalculateOffset(position - content->AnchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // Measured from how far the content really moved, so rubber damping and edges are
            // included. The blend smooths uneven input: a frame of 0.016 seconds takes 16% of the
            // new value, one of 0.1 seconds or more all of it.
            const Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / deltaTime;
            _velocity = Vector2::Lerp(_velocity, newVelocity, math::Clamp01(deltaTime * 10.0f));
        }
    }
    // If nothing differs, the stored values already equal the current ones and need no update.
    if (_viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        content->AnchoredPosition() != _prevPosition) {
        UpdateScrollbars(offset);
        // The bounds are current here; the public getters would measure them twice more.
        OnValueChanged.Raise({NormalizedPositionInBounds(Axis::Horizontal),
                              NormalizedPositionInBounds(Axis::Vertical)});
        UpdatePrevData();
    }
    // Gliding or springing back goes on without input; the last hundredths of a pixel do not.
    constexpr float StillOffset = 0.01f;
    // The offset dates from before this frame's move, so the frame after the last correction still
    // runs.
    if (!_dragging && (_velocity != Vector2{} || std::fabs(offset.x) > StillOffset ||
                       std::fabs(offset.y) > StillOffset)) {
        FrameDemand::RequestNextFrame();
    }
    _scrolling = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Scrollbar* scrollbars[2] = {HorizontalScrollbar(), VerticalScrollbar()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* scrollbar = scrollbars[axis];
        if (!scrollbar) {
            continue;
        }
        const float contentSize = _contentBounds.Size()[axis];
        scrollbar->SetSize(
            contentSize > 0.0f
                ? math::Clamp01((_viewBounds.Size()[axis] - std::fabs(offset[axis])) / contentSize)
                : 1.0f);
        // A notification would come back through the subscribed setter, which can move the content
        // and stop its glide.
        scrollbar->SetValueWithoutNotify(NormalizedPositionInBounds(static_cast<Axis>(axis)));
    }
}

float ScrollRect::NormalizedPosition(Axis axis) {
    // Callers may ask between frames, when the content has moved since the last measurement.
    UpdateBounds();
    return NormalizedPositionInBounds(axis);
}

float ScrollRect::NormalizedPositionInBounds(Axis axis) const {
    const int i = static_cast<int>(axis);
    const float contentSize = _contentBounds.Size()[i];
    const float viewSize = _viewBounds.Size()[i];
    // Nothing is hidden here, so the division below would be by zero or close to it.
    if (contentSize <= viewSize || math::Approximately(contentSize, viewSize)) {
        return _viewBounds.Min()[i] > _contentBounds.Min()[i] ? 1.0f : 0.0f;
    }
    // With the view at 0 to 500 and the content at -300 to 1700, this is 300 / 1500 = 0.2. Content
    // pulled past an edge reads below 0 or above 1.
    return (_viewBounds.Min()[i] - _contentBounds.Min()[i]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    const int i = static_cast<int>(axis);
    const float hiddenLength = _contentBounds.Size()[i] - _viewBounds.Size()[i];
    // The inverse of NormalizedPositionInBounds: 0.2 with 1500 hidden puts the content's low edge
    // at -300. The anchored position is then shifted by the gap between the wanted and the
    // measured edge, so the content's anchors and pivot need not be known. The value is not
    // clamped.
    const float contentMin = _viewBounds.Min()[i] - value * hiddenLength;
    Vector2 anchored = content->AnchoredPosition();
    const float target = anchored[i] + contentMin - _contentBounds.Min()[i];
    // Differences within a hundredth are left alone, which also spares the velocity; a real jump
    // ends the glide on this axis only.
    if (std::fabs(anchored[i] - target) > 0.01f) {
        anchored[i] = target;
        content->SetAnchoredPosition(anchored);
        _velocity[i] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call measures afresh, so the second axis starts from the content as the first one left
    // it.
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedPosition(Axis::Horizontal);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition(Axis::Horizontal, position);
}

float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedPosition(Axis::Vertical);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition(Axis::Vertical, position);
}

}  // namespace engine
