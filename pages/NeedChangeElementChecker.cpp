/*
 * Reads one transform along a single axis, using the axis value as the vector index. The offset is
 * a snapshot from the last Recalculate, while pivot and size are read live, so a move shows in
 * StoredOffset only after another Recalculate.
 */
#include "pages/NeedChangeElementChecker.h"

#include "pages/RectTransformExtensions.h"

namespace catalogue {

void NeedChangeElementChecker::Recalculate() {
    _anchoredPositionWithPivot = RectTransformExtensions::GetAnchoredPositionWithPivot(_transform);
}

bool NeedChangeElementChecker::IsPivotAtTopPosition() const {
    // Compared with a tolerance because float pivots may miss the exact value slightly.
    return engine::math::Approximately(_transform.Pivot()[static_cast<int>(_axis)], _topPivotValue);
}

bool NeedChangeElementChecker::IsPivotAtBottomPosition() const {
    return engine::math::Approximately(_transform.Pivot()[static_cast<int>(_axis)],
                                       _bottomPivotValue);
}

float NeedChangeElementChecker::StoredOffset() const {
    return _anchoredPositionWithPivot[static_cast<int>(_axis)];
}

float NeedChangeElementChecker::SizeDelta() const {
    return _transform.SizeDelta()[static_cast<int>(_axis)];
}

}  // namespace catalogue
