/*
 * Each frame steps the object towards one of two end objects and flips a direction flag on
 * arrival. The ends' positions are read anew every frame, so the ends may move.
 */
#include "samples/platforms/MovingPlatform2.h"

#include "engine/core/Time.h"
#include "samples/common/Motion.h"

namespace samples {

void MovingPlatform2::Update() {
    engine::GameObject* a = pointA.Get();
    engine::GameObject* b = pointB.Get();
    if (!a || !b) {
        return;
    }
    const engine::Vector2 target = (_towardsB ? b : a)->Transform().Position();
    // At 3 units a second, a frame of 0.02 seconds allows a step of 0.06 units.
    const engine::Vector2 position =
        Motion::MoveTowards(Transform().Position(), target, moveSpeed * engine::Time::DeltaTime());
    Transform().SetPosition(position);
    if (Motion::Arrived(position, target)) {
        _towardsB = !_towardsB;
    }
}

}  // namespace samples
