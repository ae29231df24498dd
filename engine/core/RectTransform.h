#pragma once
// Placement of an object: a rectangle laid out relative to its parent's rectangle by anchors and a
// pivot, plus rotation about the view axis and scale. UI space is y-up pixels.
//
//   size          = (anchorMax - anchorMin) * parentSize + sizeDelta
//   local rect    = (-pivot * size, size)
//   localPosition = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) +
//   anchoredPosition
//
// Objects that are not UI simply leave anchors and pivot alone; with a parent of size zero their
// anchored position is their local position. Main thread only.

#include "engine/core/Affine2.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : _owner(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& Object() const { return _owner; }
    RectTransform* Parent() const;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Stretches over the whole parent with no margins.
    void StretchToParent();

    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(_rotation + degrees); }
    Vector2 LocalScale() const { return _scale; }
    void SetLocalScale(Vector2 scale);
    float LocalZ() const { return _z; }
    void SetLocalZ(float z) { _z = z; }

    Vector2 Size() const;
    Rect GetRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The pivot's position in the parent's space (relative to the parent's pivot).
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);
    Vector3 LocalPosition3() const { return {LocalPosition().x, LocalPosition().y, _z}; }
    void SetLocalPosition3(Vector3 position);
    // The pivot's position in world space.
    Vector2 Position() const { return LocalToWorld().Apply({}); }
    Vector3 Position3() const;
    void SetPosition(Vector2 world);
    void SetPosition3(Vector3 world);
    float WorldRotation() const { return LocalToWorld().RotationDegrees(); }

    const Affine2& LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }
    // Corners of the rectangle in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 corners[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;

    // Parent relationships live on GameObject; these are called by it.
    void OnParentChanged();
    void MarkWorldDirty() const;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void OnGeometryChanged();

    GameObject& _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
    float _rotation = 0.0f;
    Vector2 _scale{1.0f, 1.0f};
    float _z = 0.0f;
    Vector2 _lastSize{100.0f, 100.0f};
    mutable Affine2 _localToWorld{};
    mutable bool _worldDirty = true;
};

}  // namespace engine
