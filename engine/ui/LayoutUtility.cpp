/*
 * Answers each size query by walking the object's components, offering the value of each active
 * layout element to one accumulator per property and reading the winner at the end. Nothing is
 * cached here, so an element that calculates its sizes must have done so before the query. Minimum
 * and flexible sizes take the single-property path, while the preferred size takes the path that
 * reads all three, because it has to be raised to the minimum.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

// Combines one property over several elements: highest priority with a non-negative value wins,
// the largest value among equal priorities.
class Combined {
public:
    explicit Combined(float defaultValue) : _value(defaultValue) {}
    // Zero is a real answer and a negative value is none. Offers of 50 at priority 0, then -1 and
    // 20 at priority 1, end at 20: the -1 is dropped without raising the priority, and 20 then
    // replaces the larger 50.
    void Offer(int priority, float value) {
        if (priority < _priority || value < 0.0f) {
            return;
        }
        if (priority > _priority) {
            _value = value;
            _priority = priority;
        } else if (value > _value) {
            _value = value;
        }
    }
    float Value() const { return _value; }

private:
    float _value;
    // Starts at the lowest int so that the first valid offer of ordinary priority replaces the
    // default even when it is smaller.
    int _priority = std::numeric_limits<int>::min();
};

template <class Visit>
void ForEachActiveElement(const RectTransform& rect, Visit visit) {
    for (const Component* component : rect.Object().GetComponents<Component>()) {
        if (const auto* element = dynamic_cast<const ILayoutElement*>(component);
            element && component->IsActiveAndEnabled()) {
            visit(*element);
        }
    }
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property,
                                       float defaultValue) {
    Combined combined(defaultValue);
    ForEachActiveElement(rect, [&](const ILayoutElement& element) {
        combined.Offer(element.LayoutPriority(), (element.*property)());
    });
    return combined.Value();
}

LayoutUtility::AxisSizes LayoutUtility::GetSizes(const RectTransform& rect, Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    Combined min(0.0f);
    Combined preferred(0.0f);
    Combined flexible(0.0f);
    ForEachActiveElement(rect, [&](const ILayoutElement& element) {
        const int priority = element.LayoutPriority();
        min.Offer(priority, horizontal ? element.MinWidth() : element.MinHeight());
        preferred.Offer(priority,
                        horizontal ? element.PreferredWidth() : element.PreferredHeight());
        flexible.Offer(priority, horizontal ? element.FlexibleWidth() : element.FlexibleHeight());
    });
    // Raised only after combining, since the two values may come from different elements: minimum
    // 40 with preferred 25 gives preferred 40.
    return {min.Value(), std::max(min.Value(), preferred.Value()), flexible.Value()};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return GetLayoutProperty(
        rect, axis == Axis::Horizontal ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight,
        0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return GetLayoutProperty(
        rect,
        axis == Axis::Horizontal ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight,
        0.0f);
}

}  // namespace engine
