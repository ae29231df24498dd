#pragma once
// A scroll position indicator: a handle that covers `Size` of its track (the handle's parent) and
// sits at `Value` along it, 0 = left or bottom, 1 = right or top. A scroll view keeps it in step
// with its content; setting the value from outside scrolls that view. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scrollbar : public Component {
public:
    enum class Direction { LeftToRight, BottomToTop };

    // Raised with the new value when SetValue changes it.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped to 0..1.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The handle's share of the track, clamped to 0..1.
    float Size() const { return _size; }
    void SetSize(float size);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    Axis GetAxis() const {
        return _direction == Direction::LeftToRight ? Axis::Horizontal : Axis::Vertical;
    }

    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);

private:
    void UpdateHandle();

    float _value = 0.0f;
    float _size = 0.2f;
    Direction _direction = Direction::LeftToRight;
    WeakRef<GameObject> _handle;
};

}  // namespace engine
