/*
 * Turns anchors, pivot, offset, rotation and scale into sizes, positions and a world matrix. Sizes
 * and local positions are computed on demand by recursing up the parents; only the world matrix is
 * cached, behind a dirty flag. Setters fall into two groups: those that can affect size go through
 * OnGeometryChanged, which also notifies, while moves, rotation and scale just mark the matrix
 * dirty. Both return early on an unchanged value.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->Transform() : nullptr;
}

// Without a parent the size is zero, so anchors add nothing and a root's size is its sizeDelta.
Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = Parent();
    return parent ? parent->Size() : Vector2{};
}

// Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 200 - 20 = 180.
Vector2 RectTransform::Size() const {
    return Vector2::Scale(_anchorMax - _anchorMin, ParentSize()) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point that anchoredPosition is measured from, relative to the parent's pivot. In a 200 by
// 100 parent with a centred pivot the rectangle starts at (-100, -50), so both anchors at (1, 1)
// give (100, 50), its top-right corner.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = Parent();
    if (!parent) {
        return {};
    }
    Rect parentRect = parent->GetRect();
    Vector2 anchor{math::Lerp(_anchorMin.x, _anchorMax.x, _pivot.x),
                   math::Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), anchor);
}

Vector2 RectTransform::LocalPosition() const {
    return AnchorReference() + _anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 position) {
    SetAnchoredPosition(position - AnchorReference());
}

void RectTransform::SetLocalPosition3(Vector3 position) {
    _z = position.z;
    SetLocalPosition(position.XY());
}

Vector3 RectTransform::Position3() const {
    float z = _z;
    for (RectTransform* parent = Parent(); parent; parent = parent->Parent()) {
        z += parent->_z;
    }
    Vector2 p = Position();
    return {p.x, p.y, z};
}

void RectTransform::SetPosition(Vector2 world) {
    RectTransform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

// Depth simply adds up along the parents, untouched by their rotation or scale: with parent depths
// 2 and 3, a world z of 10 is stored as 5.
void RectTransform::SetPosition3(Vector3 world) {
    float parentZ = 0.0f;
    for (RectTransform* parent = Parent(); parent; parent = parent->Parent()) {
        parentZ += parent->_z;
    }
    _z = world.z - parentZ;
    SetPosition(world.XY());
}

// The parent's matrix is brought up to date before this flag is cleared, so a clean transform
// never sits below a dirty one.
const Affine2& RectTransform::LocalToWorld() const {
    if (_worldDirty) {
        Affine2 local = Affine2::Compose(LocalPosition(), _rotation, _scale);
        RectTransform* parent = Parent();
        _localToWorld = parent ? parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _localToWorld;
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    Rect rect = GetRect();
    const Affine2& toWorld = LocalToWorld();
    corners[0] = toWorld.Apply({rect.x, rect.y});
    corners[1] = toWorld.Apply({rect.x, rect.y + rect.height});
    corners[2] = toWorld.Apply({rect.x + rect.width, rect.y + rect.height});
    corners[3] = toWorld.Apply({rect.x + rect.width, rect.y});
}

// Rotation enlarges the bounds: an unscaled 100 by 100 square turned 45 degrees measures about 141
// on each side.
Rect RectTransform::WorldRect() const {
    Vector2 corners[4];
    GetWorldCorners(corners);
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (_anchorMin == value) {
        return;
    }
    _anchorMin = value;
    OnGeometryChanged();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (_anchorMax == value) {
        return;
    }
    _anchorMax = value;
    OnGeometryChanged();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (_anchorMin == min && _anchorMax == max) {
        return;
    }
    _anchorMin = min;
    _anchorMax = max;
    OnGeometryChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    if (_pivot == value) {
        return;
    }
    _pivot = value;
    OnGeometryChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (_anchoredPosition == value) {
        return;
    }
    _anchoredPosition = value;
    MarkWorldDirty();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (_sizeDelta == value) {
        return;
    }
    _sizeDelta = value;
    OnGeometryChanged();
}

// Writes the fields directly so that listeners hear of one final size, not of the steps between.
void RectTransform::StretchToParent() {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _anchoredPosition = {};
    _sizeDelta = {};
    OnGeometryChanged();
}

void RectTransform::SetLocalRotation(float degrees) {
    if (_rotation == degrees) {
        return;
    }
    _rotation = degrees;
    MarkWorldDirty();
}

void RectTransform::SetLocalScale(Vector2 scale) {
    if (_scale == scale) {
        return;
    }
    _scale = scale;
    MarkWorldDirty();
}

// Solves the size formula for sizeDelta: anchors 0 to 1 in a parent 200 wide and a wanted size of
// 150 give 150 - 200 = -50. The result holds until the parent's size or the anchors change.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 sizeDelta = _sizeDelta;
    sizeDelta[i] = size - (_anchorMax[i] - _anchorMin[i]) * ParentSize()[i];
    SetSizeDelta(sizeDelta);
}

// A dirty transform's descendants are always dirty too: reading a child's world matrix reads its
// parent's first.
void RectTransform::MarkWorldDirty() const {
    // Stopping here is what makes repeated setter calls cheap, and it is correct only while the
    // rule above holds.
    if (_worldDirty) {
        return;
    }
    _worldDirty = true;
    for (std::size_t i = 0; i < _owner.ChildCount(); ++i) {
        _owner.Child(i).Transform().MarkWorldDirty();
    }
}

void RectTransform::OnParentChanged() {
    OnGeometryChanged();
}

// Size or pivot may have changed: children's placement depends on both, and listeners want to
// hear about real size changes only.
void RectTransform::OnGeometryChanged() {
    MarkWorldDirty();
    Vector2 size = Size();
    if (size == _lastSize) {
        return;
    }
    // Stored before notifying, so a size change made during the notification is compared with the
    // new size.
    _lastSize = size;
    _owner.NotifyDimensionsChanged();
    for (std::size_t i = 0; i < _owner.ChildCount(); ++i) {
        RectTransform& child = _owner.Child(i).Transform();
        // With equal anchors on both axes the child's size is its sizeDelta, whatever the parent's
        // size. Its position may still move, which MarkWorldDirty has already covered.
        if (child._anchorMin != child._anchorMax) {
            child.OnGeometryChanged();
        }
    }
}

}  // namespace engine
