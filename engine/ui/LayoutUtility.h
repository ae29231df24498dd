#pragma once
// Reads an object's layout sizes from the layout elements on it. Per value, the enabled element
// with the highest priority that gives a non-negative value wins; among equal priorities the
// largest value wins. Preferred sizes are never below min sizes. Main thread only.

#include "engine/core/RectTransform.h"

namespace engine {

class ILayoutElement;

class LayoutUtility {
public:
    struct AxisSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // All three sizes along `axis` in one look at the object's elements.
    static AxisSizes GetSizes(const RectTransform& rect, Axis axis);
    static float GetMinSize(const RectTransform& rect, Axis axis);
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);

    static float GetMinWidth(const RectTransform& rect) {
        return GetMinSize(rect, Axis::Horizontal);
    }
    static float GetPreferredWidth(const RectTransform& rect) {
        return GetPreferredSize(rect, Axis::Horizontal);
    }
    static float GetFlexibleWidth(const RectTransform& rect) {
        return GetFlexibleSize(rect, Axis::Horizontal);
    }
    static float GetMinHeight(const RectTransform& rect) {
        return GetMinSize(rect, Axis::Vertical);
    }
    static float GetPreferredHeight(const RectTransform& rect) {
        return GetPreferredSize(rect, Axis::Vertical);
    }
    static float GetFlexibleHeight(const RectTransform& rect) {
        return GetFlexibleSize(rect, Axis::Vertical);
    }

    // The combined value of `property` over the object's enabled layout elements, or
    // `defaultValue` when none gives a non-negative one.
    using Property = float (ILayoutElement::*)() const;
    static float GetLayoutProperty(const RectTransform& rect, Property property,
                                   float defaultValue);
};

}  // namespace engine
