#pragma once
// A scroll view: dragging inside the view rectangle (the viewport, or the own rectangle without
// one) moves the content rectangle along the enabled axes; after release the content keeps
// gliding (inertia) and is held inside the view (Clamped), or springs back into it (Elastic).
// Movement is applied in LateUpdate with unscaled time, so it keeps working while the game is
// paused. The content's anchors and pivot may be anything and may change between frames; a view
// smaller than its content never scrolls past the edge given by the content's pivot.
//
// Subclasses may extend the drag handlers and LateUpdate (calling the base versions) and use
// ContentStartPosition/UpdatePrevData to compensate for content they move themselves.
// The keys move it too (see KeyboardFocus): the arrows by a tenth of the view (at least the wheel
// step), Page Up/Down by nine tenths, Home/End to the start or end, followed while the content
// grows at that end. The view rectangle gets a RectMask2D at Start when it has none, so content
// outside it is clipped for drawing and touches. Main thread only.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/KeyScrollEvents.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IKeyScrollHandler,
                   public IFocusRevealHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ~ScrollRect() override;

    // Raised in LateUpdate with NormalizedPosition whenever the content or view moved or resized.
    Event<Vector2> OnValueChanged;

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The explicitly set viewport, if any; ViewRect is what the view actually uses.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    RectTransform& ViewRect() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool enabled) { _horizontal = enabled; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool enabled) { _vertical = enabled; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds the elastic spring takes (roughly) to bring the content back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool enabled) { _inertia = enabled; }
    // Share of the velocity left after one second of gliding.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // UI pixels per wheel step. Wheel deltas are y positive away from the user, x positive right.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float pixelsPerStep) { _scrollSensitivity = pixelsPerStep; }

    // Off for a view whose owner handles the keys itself (a paged gallery).
    bool TakesKeys() const { return _takesKeys; }
    void SetTakesKeys(bool takes) { _takesKeys = takes; }

    // Whether a control inside the content that takes the keyboard focus is scrolled into view
    // (ScrollToShow with the margin); off by default.
    bool RevealsFocus() const { return _revealsFocus; }
    float RevealMargin() const { return _revealMargin; }
    void SetRevealsFocus(bool reveals, float margin = 0.0f) {
        _revealsFocus = reveals;
        _revealMargin = margin;
    }
    // Moves the content at once, along the enabled axes and no further than its edges, so that
    // `target` (inside the content) with `margin` around it lies inside the view; a target longer
    // than the view shows its start. Stops any glide.
    void ScrollToShow(const RectTransform& target, float margin = 0.0f);

    // Kept in step with the content; moving them scrolls the view.
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // Content velocity in UI pixels per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // 0 = left or bottom edge of the content in view, 1 = right or top edge. Content no larger
    // than the view reads 0 or 1 depending on which side it hangs over.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    bool OnKeyScroll(KeyScroll step) override;
    void OnDescendantFocused(GameObject& focused) override;

protected:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The content anchored position at drag start; the pointer's travel since then is added to
    // it while dragging.
    Vector2 ContentStartPosition() const { return _contentStartPosition; }
    void SetContentStartPosition(Vector2 position) { _contentStartPosition = position; }
    // Takes the current content position and bounds as the previous frame's, so a jump made
    // outside the view's own movement is neither read as velocity nor reported as a change.
    void UpdatePrevData();

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(Axis axis, float value);
    float NormalizedPosition(Axis axis);
    // From the bounds as last measured.
    float NormalizedPositionInBounds(Axis axis) const;
    void UpdateScrollbars(Vector2 offset);
    void SetScrollbar(WeakRef<Scrollbar>& slot, Scrollbar* scrollbar,
                      void (ScrollRect::*listener)(float));

    WeakRef<GameObject> _content;
    WeakRef<GameObject> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 80.0f;
    WeakRef<Scrollbar> _horizontalScrollbar;
    WeakRef<Scrollbar> _verticalScrollbar;

    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    // In the view rectangle's local space.
    Rect _viewBounds;
    Rect _contentBounds;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    Vector2 _prevPosition;
    bool _takesKeys = true;
    bool _revealsFocus = false;
    float _revealMargin = 0.0f;
    // Home or End: the normalized position held on one axis until the content's size has kept
    // still for a few frames (a list's layout follows an added element a frame later).
    struct EdgeHold {
        Axis axis;
        float position;
        Vector2 contentSize;
        int frames = 0;
        int stillFrames = 0;
    };
    std::optional<EdgeHold> _edgeHold;
};

}  // namespace engine
