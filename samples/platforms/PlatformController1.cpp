/*
 * Update runs down a pause, then steps towards the current waypoint and picks the next on arrival.
 * The pause works through movementSpeed alone, so the rest of Update goes on with steps of length
 * 0 while it lasts.
 */
#include "samples/platforms/PlatformController1.h"

#include "engine/core/Time.h"
#include "samples/common/Motion.h"
#include "samples/common/Stub.h"

namespace samples {

void PlatformController1::PauseFor(float seconds) {
    movementSpeed = 0.0f;
    // A second call replaces the time left and does not add to it.
    _pauseLeft = seconds;
}

void PlatformController1::ReverseMovement() {
    Stub::Called("PlatformController1.ReverseMovement");
}

void PlatformController1::PauseMovement() {
    Stub::Called("PlatformController1.PauseMovement");
}

void PlatformController1::Update() {
    const float delta = engine::Time::DeltaTime();
    if (_pauseLeft > 0.0f) {
        _pauseLeft -= delta;
        if (_pauseLeft <= 0.0f) {
            // The speed from before the pause is not kept: a platform set to 5 goes on at 2.
            movementSpeed = SpeedAfterPause;
        }
    }
    const auto target = WaypointAt(waypoints, _target);
    if (_stopped || !target) {
        return;
    }
    const engine::Vector2 position =
        Motion::MoveTowards(Transform().Position(), *target, movementSpeed * delta);
    Transform().SetPosition(position);
    if (!Motion::Arrived(position, *target)) {
        return;
    }
    // With three waypoints the target runs 0, 1, 2 and, when looping, back to 0.
    if (_target + 1 < waypoints.size()) {
        ++_target;
    } else if (isLooping) {
        _target = 0;
    } else {
        _stopped = true;
    }
}

}  // namespace samples
