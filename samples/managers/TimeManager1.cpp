/*
 * Sets the slow time scale, then counts down in Update until it puts 1 back.
 */
#include "samples/managers/TimeManager1.h"

#include "engine/core/Time.h"

namespace samples {

void TimeManager1::ActivateSlowMotion() {
    engine::Time::SetTimeScale(slowMotionFactor);
    // Activating again restarts the full duration instead of adding to it.
    _left = slowMotionDuration;
}

void TimeManager1::Update() {
    if (_left <= 0.0f) {
        return;
    }
    // The countdown is slowed too: 2 seconds at factor 0.5 last about 4 real seconds.
    _left -= engine::Time::DeltaTime();
    if (_left <= 0.0f) {
        engine::Time::SetTimeScale(1.0f);
    }
}

}  // namespace samples
