#pragma once
// Shared arithmetic of the horizontal and vertical groups: children stand in a row along the
// group's axis with `spacing` between them, and each fills the cross axis as far as its sizes
// allow. With child control on, children get sizes between their min and preferred sizes, plus a
// share of the surplus by flexible size; without it they keep their own sizes and are only moved.
// Force-expand treats every child as at least flexible 1. Main thread only.

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { Change(_childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { Change(_childForceExpandHeight, value); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { Change(_childControlWidth, value); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { Change(_childControlHeight, value); }
    // Whether the children's local scale counts in the arrangement.
    bool ChildScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) { Change(_childScaleWidth, value); }
    bool ChildScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) { Change(_childScaleHeight, value); }
    // Last child first.
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { Change(_reverseArrangement, value); }

protected:
    // `groupAxis` is the axis along which the children stand in a row.
    void CalcAlongAxis(Axis axis, Axis groupAxis);
    void SetChildrenAlongAxis(Axis axis, Axis groupAxis);

private:
    using ChildSizes = LayoutUtility::AxisSizes;
    ChildSizes GetChildSizes(const RectTransform& child, Axis axis) const;
    bool ControlsSize(Axis axis) const;
    bool UsesScale(Axis axis) const;

    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverseArrangement = false;
    // Per axis, the children's sizes measured by CalcAlongAxis, reused when placing them.
    std::vector<ChildSizes> _childSizes[2];
};

}  // namespace engine
