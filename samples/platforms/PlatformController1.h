#pragma once
// Moves to its waypoints one after the other at movementSpeed: cyclic when looping, else it stops
// at the last. PauseFor sets the speed to 0 for a while (scaled time) and then to 2.
// ReverseMovement and PauseMovement are stubs. Main thread only.

#include "engine/core/Component.h"
#include "samples/common/Waypoints.h"

namespace samples {

class PlatformController1 : public engine::Component {
public:
    static constexpr float SpeedAfterPause = 2.0f;

    // Scene data.
    float movementSpeed = 2.0f;
    bool isLooping = true;
    Waypoints waypoints;

    void PauseFor(float seconds);
    // Stubs.
    void ReverseMovement();
    void PauseMovement();

protected:
    void Update() override;

private:
    std::size_t _target = 0;
    float _pauseLeft = 0.0f;
    bool _stopped = false;
};

}  // namespace samples
