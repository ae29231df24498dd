#pragma once
// Base of the components that arrange their children: padding, child alignment and the combined
// min/preferred/flexible sizes of the children, which the group reports as its own layout sizes.
// Children it places get their anchors set to the top-left corner (0, 1); inactive children and
// those whose LayoutOverride ignores layout are left alone. Any change marks the layout dirty; the
// arrangement itself happens in LayoutRebuilder's pass. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        float Horizontal() const { return left + right; }
        float Vertical() const { return top + bottom; }
        bool operator==(const Padding&) const = default;
    };

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { Change(_padding, padding); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Change(_childAlignment, alignment); }

    // Collects the children to arrange; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    void SetDirty();
    template <class T>
    void Change(T& field, T value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }

    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                               Axis axis);
    float TotalMinSize(Axis axis) const { return _totalMin[Index(axis)]; }
    float TotalPreferredSize(Axis axis) const { return _totalPreferred[Index(axis)]; }
    float TotalFlexibleSize(Axis axis) const { return _totalFlexible[Index(axis)]; }
    // 0 = left or top, 1 = right or bottom: the group measures from its top-left corner.
    float AlignmentOnAxis(Axis axis) const;
    // Distance from the leading edge (left or top) at which content of the given length starts.
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    // Places `child` at `position` from the leading edge with the given size (scaled by
    // `scaleFactor` on screen); the overload without size keeps the child's own size.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size,
                                  float scaleFactor);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position,
                                  float scaleFactor);
    static int Index(Axis axis) { return static_cast<int>(axis); }

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
};

}  // namespace engine
