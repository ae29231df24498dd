#pragma once
// Sizes its own rectangle to the min or preferred size its layout elements report (for example a
// layout group's children or a text's lines), per axis, keeping the current anchors. Used on
// scroll-view content so the content's length follows its children; optionally never shorter than
// its parent, so that children that may shrink fill a view they fit and only longer content
// scrolls. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);
    // Along the fitted axes, at least the parent's size; off by default.
    bool AtLeastParentSize() const { return _atLeastParentSize; }
    void SetAtLeastParentSize(bool atLeast);

    void SetLayoutHorizontal() override { FitAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { FitAlongAxis(Axis::Vertical); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void FitAlongAxis(Axis axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    bool _atLeastParentSize = false;
};

}  // namespace engine
