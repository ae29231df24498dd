#pragma once
// The game-style input the sample behaviours read: the "Horizontal" and "Vertical" axes (arrow
// keys, -1, 0 or 1 while held) and the "Jump" button (Space). Main thread only.

#include "engine/core/Input.h"

namespace samples {

class InputAxes {
public:
    static float Horizontal() { return Axis(engine::Key::Left, engine::Key::Right); }
    static float Vertical() { return Axis(engine::Key::Down, engine::Key::Up); }
    // Went down this frame.
    static bool JumpPressed() { return engine::Input::GetKeyDown(engine::Key::Space); }

private:
    static float Axis(engine::Key negative, engine::Key positive) {
        return (engine::Input::GetKey(positive) ? 1.0f : 0.0f) -
               (engine::Input::GetKey(negative) ? 1.0f : 0.0f);
    }
};

}  // namespace samples
