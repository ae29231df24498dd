/*
 * Runs the shared group arithmetic with the horizontal axis as group axis, so widths add up and
 * the tallest child sets the height.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // This refills the child list that CalcAlongAxis walks, so it comes first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, Axis::Horizontal);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Vertical, Axis::Horizontal);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal, Axis::Horizontal);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical, Axis::Horizontal);
}

}  // namespace engine
