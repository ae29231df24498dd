#pragma once
// Pointer gestures for tests that drive the event system: each step feeds engine::Input and runs
// one frame of the fixture.

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine::testing {

class PointerGestures {
public:
    virtual ~PointerGestures() = default;

protected:
    // One frame of the fixture: must clear the frame's input afterwards (Input::BeginFrame).
    virtual void Frame() = 0;

    void Press(Vector2 point) {
        Input::PressPointer(point);
        Frame();
    }
    void MoveTo(Vector2 point) {
        Input::SetPointerPosition(point);
        Frame();
    }
    void Release(Vector2 point) {
        Input::ReleasePointer(point);
        Frame();
    }
    void Tap(Vector2 point) {
        Press(point);
        Release(point);
    }
    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        MoveTo(to);
        Release(to);
    }
};

}  // namespace engine::testing
