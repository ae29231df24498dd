/*
 * Turns the size reported for an object's content into the size of its own rectangle, one axis per
 * call. The setters only store a setting and, when it really changed, ask for a layout rebuild.
 * FitAlongAxis does the measuring and resizing later, when the layout callbacks run it for an
 * axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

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

void ContentSizeFitter::SetAtLeastParentSize(bool atLeast) {
    if (_atLeastParentSize != atLeast) {
        _atLeastParentSize = atLeast;
        SetDirty();
    }
}

void ContentSizeFitter::FitAlongAxis(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = Transform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    // The parent's size is a floor: content measuring 300 in a parent of 500 becomes 500, while
    // 800 stays 800.
    if (const GameObject* parent = Object().Parent(); _atLeastParentSize && parent) {
        size = std::max(size, parent->Transform().Size()[static_cast<int>(axis)]);
    }
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
    }
}

}  // namespace engine
