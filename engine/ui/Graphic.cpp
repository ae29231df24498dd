/*
 * Tests points in a graphic's local space, looks up its canvas, and queues a layout rebuild when
 * the graphic is resized or disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

bool Graphic::HitTest(Vector2 point) const {
    // In local space the rectangle is axis-aligned, so a plain containment test is enough.
    const Vector2 local = Transform().InverseTransformPoint(point);
    return Transform().GetRect().Contains(local);
}

Canvas* Graphic::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

void Graphic::OnRectTransformDimensionsChange() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

void Graphic::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

}  // namespace engine
