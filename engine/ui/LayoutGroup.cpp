/*
 * Holds what layout groups share: collecting the children that take part, storing the totals per
 * axis, and turning positions into anchored child rectangles. The horizontal input pass has to run
 * first, because it builds the child list the later steps use. Positions are measured from the
 * left or top edge of the group.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
bool IgnoresLayout(const GameObject& object) {
    // One active override that asks to be ignored is enough; disabled ones have no say.
    for (const LayoutOverride* layoutOverride : object.GetComponents<LayoutOverride>()) {
        if (layoutOverride->IsActiveAndEnabled() && layoutOverride->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}
}  // namespace

void LayoutGroup::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds raw pointers, so it is rebuilt from scratch on each horizontal pass.
    _rectChildren.clear();
    const GameObject& self = Object();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.Child(i);
        if (child.ActiveInHierarchy() && !child.IsDestroyed() && !IgnoresLayout(child)) {
            _rectChildren.push_back(&child.Transform());
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        Axis axis) {
    _totalMin[Index(axis)] = totalMin;
    _totalPreferred[Index(axis)] = totalPreferred;
    _totalFlexible[Index(axis)] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    // The vertical fraction is flipped because offsets count down from the top: 0 means top, 1
    // bottom.
    return axis == Axis::Horizontal ? HorizontalFraction(_childAlignment)
                                    : 1.0f - VerticalFraction(_childAlignment);
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    const bool horizontal = axis == Axis::Horizontal;
    const float requiredSpace =
        requiredSpaceWithoutPadding + (horizontal ? _padding.Horizontal() : _padding.Vertical());
    const float availableSpace = Transform().Size()[Index(axis)];
    const float surplus = availableSpace - requiredSpace;
    // With a size of 200, padding of 10 on both sides and 100 required, centring gives 10 + 80 *
    // 0.5 = 50. If the content does not fit, the surplus is negative and centred content starts
    // before the padding.
    return (horizontal ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size,
                                    float scaleFactor) {
    // Both anchors sit at the parent's top left corner, so the size delta is the child's size
    // itself.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    const int i = Index(axis);
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[i] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.AnchoredPosition();
    // The anchored position refers to the pivot, so the part of the scaled size before it is
    // added. Vertically y runs up, hence the negation: position 10, size 40, pivot 0.5 and scale 1
    // give 30 horizontally and -30 vertically.
    anchored[i] = axis == Axis::Horizontal
                      ? position + size * child.Pivot()[i] * scaleFactor
                      : -position - size * (1.0f - child.Pivot()[i]) * scaleFactor;
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position,
                                    float scaleFactor) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // Passing the current size back in moves the child without resizing it.
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[Index(axis)], scaleFactor);
}

}  // namespace engine
