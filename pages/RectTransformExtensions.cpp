/*
 * Computes the pivot-relative offset and solves it for the anchored position when the pivot moves.
 */
#include "pages/RectTransformExtensions.h"

namespace catalogue {

using engine::Axis;
using engine::RectTransform;
using engine::Vector2;

Vector2 RectTransformExtensions::GetAnchoredPositionWithPivot(const RectTransform& rect) {
    return Vector2::Scale(rect.SizeDelta(), rect.Pivot()) - rect.AnchoredPosition();
}

void RectTransformExtensions::SetPivotWithSamePosition(RectTransform& rect, Vector2 newPivot) {
    // Sampled before SetPivot, as it depends on the old pivot. Width 200, pivot 0, position 30
    // give -30; pivot 1 then needs 200 + 30 = 230.
    const Vector2 offset = GetAnchoredPositionWithPivot(rect);
    const Vector2 sizeDelta = rect.SizeDelta();
    rect.SetPivot(newPivot);
    rect.SetAnchoredPosition(Vector2::Scale(newPivot, sizeDelta) - offset);
}

void RectTransformExtensions::CopySizeAndPositionTo(const RectTransform& from, RectTransform& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetPivot(from.Pivot());
    const Vector2 size = from.Size();
    // Sized after the anchors are set, because the call works from the current ones.
    to.SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    to.SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

}  // namespace catalogue
