/*
 * Requests a layout rebuild when a fit mode changes, and resizes the rectangle later, one axis at
 * a time, when SetLayoutHorizontal and SetLayoutVertical are called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_horizontalFit != mode) {
        _horizontalFit = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_verticalFit != mode) {
        _verticalFit = mode;
        SetDirty();
    }
}

void ContentSizeFitter::FitAlongAxis(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? _horizontalFit : _verticalFit;
    RectTransform& rect = Transform();
    // Unconstrained matches neither branch, so that axis keeps its size.
    if (mode == FitMode::MinSize) {
        rect.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetMinSize(rect, axis));
    } else if (mode == FitMode::PreferredSize) {
        rect.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetPreferredSize(rect, axis));
    }
}

void ContentSizeFitter::SetDirty() {
    // A mode changed while inactive is not lost, since OnEnable calls this again.
    if (IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
    }
}

}  // namespace engine
