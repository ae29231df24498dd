/*
 * Computes the collider's world bounds afresh from the transform on each call, and joins or leaves
 * the scene's contact world as it is enabled or disabled.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/ContactWorld.h"

namespace engine {

Vector2 BoxCollider2D::Size() const {
    return _size ? *_size : Transform().Size();
}

int BoxCollider2D::Layer() const {
    return Object().Layer();
}

Rect BoxCollider2D::WorldBounds() const {
    const RectTransform& transform = Transform();
    Rect local = transform.GetRect();
    if (_size) {
        // The local origin is the pivot, so a size of 4 x 2 spans -2..2 and -1..1 around it.
        local = {-_size->x * 0.5f, -_size->y * 0.5f, _size->x, _size->y};
    }
    local.x += _offset.x;
    local.y += _offset.y;
    const Affine2& toWorld = transform.LocalToWorld();
    // All four corners are needed, since under rotation any of them can be the outermost. A unit
    // square turned by 45 degrees gets bounds about 1.41 wide.
    const Vector2 corners[4] = {
        toWorld.Apply(local.Min()),
        toWorld.Apply({local.x, local.y + local.height}),
        toWorld.Apply(local.Max()),
        toWorld.Apply({local.x + local.width, local.y}),
    };
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void BoxCollider2D::OnEnable() {
    ContactWorld::For(GetScene()).Add(*this);
}

void BoxCollider2D::OnDisable() {
    // Existing avoids creating a world merely to remove from it.
    if (ContactWorld* world = ContactWorld::Existing(GetScene())) {
        world->Remove(*this);
    }
}

}  // namespace engine
