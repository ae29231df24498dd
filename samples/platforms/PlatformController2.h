#pragma once
// With at least two waypoints and isMoving: waits waitTime seconds (scaled time), then moves to
// the next waypoint at moveSpeed; within 0.1 of it the wait starts again for the one after.
// Main thread only.

#include "engine/core/Component.h"
#include "samples/common/Waypoints.h"

namespace samples {

class PlatformController2 : public engine::Component {
public:
    static constexpr float ArrivalDistance = 0.1f;

    // Scene data.
    float moveSpeed = 2.0f;
    float waitTime = 1.5f;
    Waypoints waypoints;
    bool isMoving = true;

    std::size_t TargetIndex() const { return _target; }
    bool IsWaiting() const { return _waited < waitTime; }

protected:
    void Update() override;

private:
    std::size_t _target = 1;
    float _waited = 0.0f;
};

}  // namespace samples
