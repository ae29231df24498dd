#pragma once
// Pivot and rectangle arithmetic for recycling lists and overlays. The pivot-relative offset
// P = sizeDelta * pivot - anchoredPosition (per component) fixes where a rectangle sits for given
// anchors whatever its pivot, so a pivot change that keeps P keeps the rectangle on screen.
// Main thread only.

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace catalogue {

class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    static engine::Vector2 GetAnchoredPositionWithPivot(const engine::RectTransform& rect);
    // Moves the pivot and corrects the anchored position so the rectangle stays where it is.
    static void SetPivotWithSamePosition(engine::RectTransform& rect, engine::Vector2 newPivot);
    // Gives `to` the anchors, pivot, position and current size of `from`.
    static void CopySizeAndPositionTo(const engine::RectTransform& from, engine::RectTransform& to);
};

}  // namespace catalogue
