/*
 * Takes one step per frame towards the current waypoint and moves the index on only after arrival.
 */
#include "samples/platforms/WaypointMover.h"

#include "engine/core/Time.h"
#include "samples/common/Motion.h"

namespace samples {

void WaypointMover::Update() {
    // Without a target the object stays put and the index is kept, so the same waypoint is tried
    // again next frame.
    const auto target = WaypointAt(waypoints, _target);
    if (!target) {
        return;
    }
    const engine::Vector2 position =
        Motion::MoveTowards(Transform().Position(), *target, speed * engine::Time::DeltaTime());
    Transform().SetPosition(position);
    if (!Motion::Arrived(position, *target)) {
        return;
    }
    // Without looping, the index stays on the last waypoint and the object is still steered to it
    // each frame.
    if (_target + 1 < waypoints.size()) {
        ++_target;
    } else if (isLooping) {
        _target = 0;
    }
}

}  // namespace samples
