#pragma once
// Slow motion: the time scale becomes slowMotionFactor and returns to 1 after slowMotionDuration
// seconds of scaled time. Main thread only.

#include "engine/core/Component.h"

namespace samples {

class TimeManager1 : public engine::Component {
public:
    // Scene data.
    float slowMotionFactor = 0.5f;
    float slowMotionDuration = 2.0f;

    void ActivateSlowMotion();
    bool IsSlowMotion() const { return _left > 0.0f; }

protected:
    void Update() override;

private:
    float _left = 0.0f;
};

}  // namespace samples
