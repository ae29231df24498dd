#pragma once
// Turns the scroll view on its object into a paged gallery: a swipe moves exactly one picture
// forward or back (only its direction counts, not its length), and on release the content glides
// to the chosen picture and stops on it. Pictures are the active children of the content, which
// must carry an OnRectTransformSizeChangedNotifier and be anchored at the gallery's top-left
// corner; each picture's pivot comes to rest at the centre of the gallery. Give the scroll view no
// inertia, so the glide alone moves the content after a release. The glide runs on the scaled
// frame time: it waits while game time is stopped (an interstitial on screen). Left and Right
// (see engine::KeyboardFocus) step one picture back or forward, Home and End go to the first or
// last; the scroll view's own key handling is turned off. The owning view calls Initialize once
// when it is built, and ToBaseState before it refills the gallery. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/KeyScrollEvents.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace catalogue {

class OnRectTransformSizeChangedNotifier;

class FixedScrollRect : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IKeyScrollHandler {
public:
    // Scene data: share of the remaining way covered per second of the glide (10: a sixth per
    // frame at 60 frames per second), and the squared distance below which the glide snaps.
    float decelerationRate = 10.0f;
    float minLerpedMagnitude = 0.25f;

    engine::ScrollRect* ScrollRect() const { return _scrollRect; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    // Back one picture for a swipe towards the start (right or down), forward for one towards the
    // end, then glides. A drag that a LinkedScrollRect on the object handed to the outer scroll
    // view keeps the picture.
    void OnEndDrag(engine::PointerEventData& data) override;
    // Up and Down pass on to the scroll views around the gallery.
    bool OnKeyScroll(engine::KeyScroll step) override;
    // Finds the own rectangle and the scroll view and follows the content's size. Throws
    // std::logic_error when the scroll view, its content or the content's notifier is missing.
    virtual void Initialize();

    // Back to the first picture; nothing moves until the next size change or glide.
    void ToBaseState();
    void PreviousImage();
    void NextImage();
    void SetChildWithLerp(int page);
    // Puts the content at the picture's position at once.
    void SetChild(int page);

    int NowChild() const { return _nowChild; }
    bool IsGliding() const { return _needLerp; }
    // For each active child of the content, the content position that shows it.
    const std::vector<engine::Vector2>& ChildPositions() const { return _childPositions; }

protected:
    // The glide, after the frame's updates.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateChildPositions();
    std::vector<engine::Vector2> GetChildPositions() const;
    engine::RectTransform* Content() const;
    // The picture's position, the nearest one for an index beyond either end.
    engine::Vector2 PositionOf(int page) const;

    engine::RectTransform* _transform = nullptr;
    engine::ScrollRect* _scrollRect = nullptr;
    engine::Subscriptions _subscriptions;
    std::vector<engine::Vector2> _childPositions;
    bool _needLerp = false;
    bool _isDragging = false;
    bool _isInitialized = false;
    int _nowChild = 0;
};

}  // namespace catalogue
