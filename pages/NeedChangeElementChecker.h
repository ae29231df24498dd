#pragma once
// Decides from the geometry of a scroll view's content whether a recycling list must add or
// remove an element at either end. Recalculate samples the content's pivot-relative offset; the
// four answers compare the content's extent beyond each end with the show and hide distances.
// The base class never asks for a change; one subclass per scroll axis does. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace catalogue {

class NeedChangeElementChecker {
public:
    NeedChangeElementChecker(engine::RectTransform& content, engine::Axis axis)
        : _transform(content), _axis(axis) {}
    NeedChangeElementChecker(const NeedChangeElementChecker&) = delete;
    NeedChangeElementChecker& operator=(const NeedChangeElementChecker&) = delete;
    virtual ~NeedChangeElementChecker() = default;

    engine::Axis Axis() const { return _axis; }
    // Below this extent beyond an end an element is added there.
    float DeltaForElementShow() const { return _deltaForElementShow; }
    void SetDeltaForElementShow(float distance) { _deltaForElementShow = distance; }
    // Above this extent beyond an end the end element is removed.
    float DeltaForElementHide() const { return _deltaForElementHide; }
    void SetDeltaForElementHide(float distance) { _deltaForElementHide = distance; }
    // Pivot values along the axis that pin the edge opposite to the end being changed.
    float TopPivotValue() const { return _topPivotValue; }
    void SetTopPivotValue(float value) { _topPivotValue = value; }
    float BottomPivotValue() const { return _bottomPivotValue; }
    void SetBottomPivotValue(float value) { _bottomPivotValue = value; }

    virtual bool NeedAddAtTop() const { return false; }
    virtual bool NeedRemoveAtTop() const { return false; }
    virtual bool NeedAddAtBottom() const { return false; }
    virtual bool NeedRemoveAtBottom() const { return false; }
    virtual void Recalculate();
    virtual bool IsPivotAtTopPosition() const;
    virtual bool IsPivotAtBottomPosition() const;

protected:
    const engine::RectTransform& Content() const { return _transform; }
    // Along the axis: the offset sampled by the last Recalculate, the current size delta.
    float StoredOffset() const;
    float SizeDelta() const;

private:
    engine::RectTransform& _transform;
    const engine::Axis _axis;
    float _deltaForElementShow = 0.0f;
    float _deltaForElementHide = 0.0f;
    float _topPivotValue = 0.0f;
    float _bottomPivotValue = 0.0f;
    engine::Vector2 _anchoredPositionWithPivot{};
};

}  // namespace catalogue
