#pragma once
// The Escape (back) key pausing and resuming the game by the time scale (0 or 1).

#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace samples {

class PauseToggle {
public:
    static bool IsPaused() { return engine::Time::TimeScale() == 0.0f; }
    // Call once a frame.
    static void Poll() {
        if (engine::Input::GetKeyDown(engine::Key::Back)) {
            engine::Time::SetTimeScale(IsPaused() ? 1.0f : 0.0f);
        }
    }
};

}  // namespace samples
