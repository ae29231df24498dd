/*
 * Hangs the rectangle from the top centre of its parent and compares the parent's size each frame,
 * setting a new scale only when that size differs from the last one fitted.
 */
#include "engine/ui/ScaleToFitParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

float ScaleToFitParent::ScaleFor(Vector2 size, Vector2 room) {
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return 1.0f;
    }
    // The tighter side decides: 1000 x 2000 in 800 x 1000 gives min(0.8, 0.5) = 0.5.
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, 1.0f);
}

void ScaleToFitParent::Awake() {
    RectTransform& rect = Transform();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With the pivot on the top edge, scaling leaves that edge in place.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    Fit();
}

// The parent's size changes with the safe area and the banner strip, which tell only the parent.
void ScaleToFitParent::LateUpdate() {
    Fit();
}

void ScaleToFitParent::Fit() {
    const RectTransform* parent = Transform().Parent();
    if (parent == nullptr) {
        return;
    }
    const Vector2 room = parent->Size();
    if (room == _fittedRoom) {
        return;
    }
    _fittedRoom = room;
    const float scale = ScaleFor(Transform().Size(), room);
    Transform().SetLocalScale({scale, scale});
}

}  // namespace engine
