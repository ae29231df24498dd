/*
 * Keeps a clamped value and size and turns them into the anchors of a handle, updating the handle
 * whenever value, size, direction or handle changes.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"

namespace engine {

void Scrollbar::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a bar already at 1 raises nothing.
    if (_value != previous) {
        OnValueChanged.Raise(_value);
    }
}

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = math::Clamp01(value);
    UpdateHandle();
}

void Scrollbar::SetSize(float size) {
    _size = math::Clamp01(size);
    UpdateHandle();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateHandle();
}

RectTransform* Scrollbar::HandleRect() const {
    GameObject* handle = _handle.Get();
    return handle ? &handle->Transform() : nullptr;
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    _handle = handle ? &handle->Object() : nullptr;
    UpdateHandle();
}

// The handle is placed by its anchors inside the track and stretched across it.
void Scrollbar::UpdateHandle() {
    RectTransform* handle = HandleRect();
    if (!handle) {
        return;
    }
    const int axis = static_cast<int>(GetAxis());
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    // The value runs over the part of the track the handle leaves free, so the handle stays
    // inside. Size 0.2 at value 0.5 spans 0.4 to 0.6, and at value 1 it spans 0.8 to 1.
    anchorMin[axis] = _value * (1.0f - _size);
    anchorMax[axis] = anchorMin[axis] + _size;
    handle->SetAnchors(anchorMin, anchorMax);
}

}  // namespace engine
