/*
 * Steps towards the current patrol point each frame and selects the next one on arrival.
 */
#include "samples/enemies/EnemyPatrol1.h"

#include "engine/core/Time.h"
#include "samples/common/Motion.h"

namespace samples {

void EnemyPatrol1::Update() {
    const auto target = WaypointAt(patrolPoints, _target);
    // With no patrol points this returns, so the modulo below never divides by zero.
    if (!target) {
        return;
    }
    const engine::Vector2 position =
        Motion::MoveTowards(Transform().Position(), *target, moveSpeed * engine::Time::DeltaTime());
    Transform().SetPosition(position);
    if (Motion::Arrived(position, *target)) {
        // With three points the index runs 0, 1, 2, 0.
        _target = (_target + 1) % patrolPoints.size();
    }
}

}  // namespace samples
