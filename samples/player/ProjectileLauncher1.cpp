/*
 * Counts a cooldown down in Update and, on a Space press with the wait over, spawns the
 * projectile, pushes it and restarts the wait; a press during the wait is dropped, not queued.
 */
#include "samples/player/ProjectileLauncher1.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "samples/common/Spawning.h"

namespace samples {

void ProjectileLauncher1::Update() {
    if (_waitLeft > 0.0f) {
        _waitLeft -= engine::Time::DeltaTime();
    }
    engine::GameObject* point = shootPoint.Get();
    if (!engine::Input::GetKeyDown(engine::Key::Space) || !CanShoot() || !point) {
        return;
    }
    engine::GameObject* projectile =
        Spawning::At(GetScene(), projectileTemplate, point->Transform().Position());
    // A failed spawn leaves before the wait restarts, so it costs no cooldown.
    if (!projectile) {
        return;
    }
    if (auto* body = projectile->GetComponent<engine::Body2D>()) {
        const engine::Vector2 right =
            point->Transform().LocalToWorld().ApplyVector({1.0f, 0.0f}).Normalized();
        body->AddImpulse(right * shootForce);
    }
    _waitLeft = shootInterval;
}

}  // namespace samples
