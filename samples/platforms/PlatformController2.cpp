/*
 * Update has two phases told apart by _waited: below waitTime it only adds time, and from then on
 * it moves until arrival clears the value. Clearing isMoving freezes either phase where it is.
 */
#include "samples/platforms/PlatformController2.h"

#include "engine/core/Time.h"
#include "samples/common/Motion.h"

namespace samples {

void PlatformController2::Update() {
    if (!isMoving || waypoints.size() < 2) {
        return;
    }
    const float delta = engine::Time::DeltaTime();
    if (_waited < waitTime) {
        _waited += delta;
        return;
    }
    // The modulo keeps the index in range even if the list has become shorter since the index was
    // set.
    const auto target = WaypointAt(waypoints, _target % waypoints.size());
    if (!target) {
        return;
    }
    const engine::Vector2 position =
        Motion::MoveTowards(Transform().Position(), *target, moveSpeed * delta);
    Transform().SetPosition(position);
    if (engine::Vector2::Distance(position, *target) < ArrivalDistance) {
        // With three waypoints, index 2 is followed by (2 + 1) % 3 = 0.
        _target = (_target + 1) % waypoints.size();
        _waited = 0.0f;
    }
}

}  // namespace samples
