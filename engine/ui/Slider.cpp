/*
 * Maps a value in a range to the horizontal anchors of a fill and a handle, and pointer positions
 * back to a value. Changes to the value, from code or pointer, pass through SetValue, which limits
 * it, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
    // SetValue returns early when the value still fits, yet its place on the bar changes with the
    // range: 0.5 moves from 0.5 to 0.25 when the maximum goes from 1 to 2.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetValue(float value, Notify notify) {
    // The minimum may be larger than the maximum, while std::clamp requires ordered limits.
    const float low = std::fmin(_minValue, _maxValue);
    const float high = std::fmax(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    if (_wholeNumbers) {
        value = std::round(value);
    }
    if (value == _value) {
        return;
    }
    _value = value;
    UpdateVisuals();
    if (notify == Notify::Yes) {
        OnValueChanged.Raise(_value);
    }
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    // An empty range reads 0 instead of dividing by zero. A reversed one works: value 4 from 10 to
    // 0 gives -6 / -10 = 0.6.
    return range == 0.0f ? 0.0f : math::Clamp01((_value - _minValue) / range);
}

void Slider::SetNormalizedValue(float normalized, Notify notify) {
    SetValue(math::Lerp(_minValue, _maxValue, math::Clamp01(normalized)), notify);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill ? &fill->Object() : nullptr;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle ? &handle->Object() : nullptr;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        SetFromPointer(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        SetFromPointer(data.position);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::SetFromPointer(Vector2 position) {
    // The track is the rectangle the handle (or fill) moves in; without either, the slider itself.
    const GameObject* moving = _handle ? _handle.Get() : _fill.Get();
    const RectTransform* track =
        moving && moving->Parent() ? &moving->Parent()->Transform() : &Transform();
    const Rect rect = track->GetRect();
    // A track without width has no positions to map and would divide by zero.
    if (rect.width <= 0.0f) {
        return;
    }
    const Vector2 local = track->InverseTransformPoint(position);
    // A point 50 right of the left edge of a 200 wide track gives 0.25; points beyond the ends are
    // clamped by SetNormalizedValue.
    SetNormalizedValue((local.x - rect.x) / rect.width);
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (GameObject* fill = _fill.Get()) {
        RectTransform& rect = fill->Transform();
        // The vertical anchors are kept as they were laid out.
        rect.SetAnchors({0.0f, rect.AnchorMin().y}, {normalized, rect.AnchorMax().y});
    }
    if (GameObject* handle = _handle.Get()) {
        RectTransform& rect = handle->Transform();
        rect.SetAnchors({normalized, rect.AnchorMin().y}, {normalized, rect.AnchorMax().y});
    }
}

}  // namespace engine
