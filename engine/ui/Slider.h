#pragma once
// A horizontal value bar from min (left) to max (right). The fill rectangle stretches from the left
// edge of its parent to the value; the handle sits at the value. A tap or a drag on it sets the
// value while interactable. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    Event<float> OnValueChanged;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Changing the range keeps the value inside it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    // Clamped to the range (and rounded with whole numbers); raises only when the value changes.
    void SetValue(float value, Notify notify = Notify::Yes);
    void SetValueWithoutNotify(float value) { SetValue(value, Notify::No); }
    // 0 at min, 1 at max.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized, Notify notify = Notify::Yes);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void SetFromPointer(Vector2 position);
    void UpdateVisuals();

    WeakRef<GameObject> _fill;
    WeakRef<GameObject> _handle;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
};

}  // namespace engine
