#pragma once
// Moves its object through its waypoints at `speed`; after the last it heads for the first again
// when looping, else it stays there. Main thread only.

#include "engine/core/Component.h"
#include "samples/common/Waypoints.h"

namespace samples {

class WaypointMover : public engine::Component {
public:
    // Scene data.
    float speed;
    Waypoints waypoints;
    bool isLooping = true;

    std::size_t TargetIndex() const { return _target; }

protected:
    explicit WaypointMover(float defaultSpeed) : speed(defaultSpeed) {}
    void Update() override;

private:
    std::size_t _target = 0;
};

}  // namespace samples
