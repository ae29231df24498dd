#pragma once
// A scroll view whose content may change its pivot while it is dragged or gliding, as a recycling
// list does before every add or remove. A pivot change moves the content's anchored position
// without moving it on screen; this view keeps that jump out of the drag (the drag carries on from
// where the content is) and out of the inertia velocity. Main thread only.

#include "engine/core/Math.h"
#include "engine/ui/ScrollRect.h"

namespace catalogue {

class AdaptiveScrollRectForPivot : public engine::ScrollRect {
public:
    // Set between the drag's begin and end events (cleared too when the view is disabled, since a
    // deactivated view is sent no end event).
    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Vector2 ContentPivot() const;
    engine::Vector2 ContentPosition() const;

    engine::Vector2 _preventPivotForDrag{};
    engine::Vector2 _startContentPosition{};
    engine::Vector2 _contentPositionInPreventFrame{};
    engine::Vector2 _preventPivotForUpdate{};
    bool _isDragging = false;
};

}  // namespace catalogue
