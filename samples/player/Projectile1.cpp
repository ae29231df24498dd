/*
 * Moves its object forward by speed times frame time, and sends trigger and collision contacts
 * alike through Hit, which ignores whatever lacks the Enemy tag.
 */
#include "samples/player/Projectile1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"
#include "samples/enemies/Enemy1.h"
#include "samples/player/Flight.h"

namespace samples {

void Projectile1::Update() {
    Flight::Forward(Transform(), speed * engine::Time::DeltaTime());
}

void Projectile1::OnTriggerEnter2D(engine::Shape2D& other) {
    Hit(other);
}

void Projectile1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Hit(collision.other);
}

void Projectile1::Hit(engine::Shape2D& other) {
    // A second contact after Destroy stops here, so one projectile damages at most one enemy.
    if (IsDestroyed() || !other.Object().CompareTag(SampleTags::Enemy)) {
        return;
    }
    if (auto* enemy = other.Object().GetComponent<Enemy1>()) {
        enemy->TakeDamage(damage);
    }
    GetScene().Destroy(Object());
}

}  // namespace samples
