/*
 * Accumulates frame time and fires at most one bullet per frame.
 */
#include "samples/enemies/EnemyAttack2.h"

#include "engine/core/Time.h"
#include "samples/common/Spawning.h"

namespace samples {

void EnemyAttack2::Update() {
    _sinceShot += engine::Time::DeltaTime();
    if (_sinceShot < fireRate) {
        return;
    }
    // Subtracting keeps the overshoot: at 2.1 with a fireRate of 2, 0.1 counts towards the next
    // shot.
    _sinceShot -= fireRate;
    if (engine::GameObject* point = firePoint.Get()) {
        Spawning::At(GetScene(), bulletTemplate, point->Transform().Position(),
                     point->Transform().WorldRotation());
    }
}

}  // namespace samples
