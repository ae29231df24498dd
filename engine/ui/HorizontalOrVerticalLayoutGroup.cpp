/*
 * Measures the children and places them, one axis at a time. CalcAlongAxis stores the children's
 * sizes for an axis and reports the totals through SetLayoutInputForAxis; SetChildrenAlongAxis
 * reads both back and turns the rectangle's actual size into child positions and sizes. Along the
 * group axis the sizes add up and the children share the space; across it the largest child counts
 * and each child is placed independently of its siblings.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

bool HorizontalOrVerticalLayoutGroup::ControlsSize(Axis axis) const {
    return axis == Axis::Horizontal ? _childControlWidth : _childControlHeight;
}

bool HorizontalOrVerticalLayoutGroup::UsesScale(Axis axis) const {
    return axis == Axis::Horizontal ? _childScaleWidth : _childScaleHeight;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, Axis axis) const {
    ChildSizes sizes;
    if (ControlsSize(axis)) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        // An uncontrolled child reports its current size as both min and preferred, so
        // interpolating between the two cannot change it.
        sizes.min = child.SizeDelta()[Index(axis)];
        sizes.preferred = sizes.min;
    }
    const bool forceExpand =
        axis == Axis::Horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    // This applies to uncontrolled children too: they keep their size but get a larger cell, and
    // the alignment places them inside it.
    if (forceExpand) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis, Axis groupAxis) {
    const float combinedPadding =
        axis == Axis::Horizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    const bool alongOtherAxis = axis != groupAxis;
    std::vector<ChildSizes>& measured = _childSizes[Index(axis)];
    measured.clear();
    for (const RectTransform* child : RectChildren()) {
        ChildSizes sizes = GetChildSizes(*child, axis);
        // Stored before scaling, because SetChildrenAlongAxis applies the scale itself; storing
        // scaled sizes would count it twice.
        measured.push_back(sizes);
        if (UsesScale(axis)) {
            const float scale = child->LocalScale()[Index(axis)];
            sizes.min *= scale;
            sizes.preferred *= scale;
            sizes.flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a spacing after every child, so the last one is taken off again. Children
    // preferring 50 and 30 with spacing 5 and padding 20 give 20 + 55 + 35 - 5 = 105. Without
    // children the total is just the padding.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // A child's min may exceed its preferred size. Raising the total keeps preferred at or above
    // min, which the interpolation in SetChildrenAlongAxis relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, Axis groupAxis) {
    const int i = Index(axis);
    const float size = Transform().Size()[i];
    const bool controlSize = ControlsSize(axis);
    const float alignment = AlignmentOnAxis(axis);
    const std::vector<RectTransform*>& children = RectChildren();
    std::vector<ChildSizes>& measured = _childSizes[i];
    // Placing indexes both lists together, so a count that differs from the last measurement
    // forces a new one.
    if (measured.size() != children.size()) {
        measured.clear();
        for (const RectTransform* child : children) {
            measured.push_back(GetChildSizes(*child, axis));
        }
    }
    const std::size_t count = children.size();
    auto childAt = [&](std::size_t k) { return _reverseArrangement ? count - 1 - k : k; };

    if (axis != groupAxis) {
        const float innerSize =
            size - (axis == Axis::Horizontal ? GetPadding().Horizontal() : GetPadding().Vertical());
        for (std::size_t k = 0; k < count; ++k) {
            RectTransform& child = *children[childAt(k)];
            const ChildSizes& sizes = measured[childAt(k)];
            const float scale = UsesScale(axis) ? child.LocalScale()[i] : 1.0f;
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its min. With an inner size of 100, min 20 and preferred 60, the result
            // is 60, or 100 if flexible. The inner max keeps the upper bound from falling below
            // the lower one, which std::clamp requires.
            const float requiredSpace =
                std::clamp(innerSize, sizes.min,
                           std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float startOffset = StartOffset(axis, requiredSpace * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace, scale);
            } else {
                const float offsetInCell = (requiredSpace - child.SizeDelta()[i]) * alignment;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }

    const float combinedPadding =
        axis == Axis::Horizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
    float position = axis == Axis::Horizontal ? GetPadding().left : GetPadding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f) {
            // StartOffset adds the padding itself, so it is removed from the total first.
            position = StartOffset(axis, TotalPreferredSize(axis) - combinedPadding);
        } else if (TotalFlexibleSize(axis) > 0.0f) {
            // The surplus is handed out per unit of flexible size: 60 spare pixels over a total of
            // 2 give 30 for each unit.
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        // 0 gives the children their min sizes, 1 their preferred sizes. With totals of 100 and
        // 200 and a size of 150, each child lies halfway. A size below the total min still gives
        // 0, so the row then overflows.
        minMaxLerp = math::Clamp01((size - TotalMinSize(axis)) /
                                   (TotalPreferredSize(axis) - TotalMinSize(axis)));
    }
    for (std::size_t k = 0; k < count; ++k) {
        RectTransform& child = *children[childAt(k)];
        const ChildSizes& sizes = measured[childAt(k)];
        const float scale = UsesScale(axis) ? child.LocalScale()[i] : 1.0f;
        const float childSize = math::Lerp(sizes.min, sizes.preferred, minMaxLerp) +
                                sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child.SizeDelta()[i]) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell, scale);
        }
        // The step uses the scaled size, matching the space the child takes up in the parent.
        position += childSize * scale + _spacing;
    }
}

}  // namespace engine
