/*
 * Reads the key each frame and builds a projectile if the delay has run out and the attack point
 * still exists.
 */
#include "samples/player/PlayerAttack1.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "samples/common/Spawning.h"

namespace samples {

void PlayerAttack1::Update() {
    const double now = engine::Time::TimeSinceStart();
    engine::GameObject* point = attackPoint.Get();
    if (!engine::Input::GetKeyDown(engine::Key::Space) || now < _nextAttack || !point) {
        return;
    }
    Spawning::At(GetScene(), projectileTemplate, point->Transform().Position());
    // An attack at 3.0 seconds with a delay of 0.5 blocks the next until 3.5; presses in between
    // are dropped, not queued.
    _nextAttack = now + attackDelay;
}

}  // namespace samples
