/*
 * Passes each layout pass to the shared base with Vertical as the stacking axis; the horizontal
 * input pass must run the LayoutGroup step before it measures.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, Axis::Vertical);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Vertical, Axis::Vertical);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal, Axis::Vertical);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical, Axis::Vertical);
}

}  // namespace engine
