/*
 * Update flies the bullet and ages it, while both kinds of contact meet in Hit, which picks the
 * health component by tag. Old age and a hit on a tagged target both end in destroying the
 * bullet's own object.
 */
#include "samples/player/Bullet1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"
#include "samples/enemies/EnemyHealth1.h"
#include "samples/player/Flight.h"
#include "samples/player/PlayerHealth1.h"

namespace samples {

void Bullet1::Update() {
    const float delta = engine::Time::DeltaTime();
    Flight::Forward(Transform(), speed * delta);
    _age += delta;
    if (_age >= Lifetime) {
        GetScene().Destroy(Object());
    }
}

void Bullet1::OnTriggerEnter2D(engine::Shape2D& other) {
    Hit(other);
}

void Bullet1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Hit(collision.other);
}

void Bullet1::Hit(engine::Shape2D& other) {
    // A bullet can meet several shapes before it is gone. The first hit destroys it, and this test
    // keeps later ones from dealing damage again.
    if (IsDestroyed()) {
        return;
    }
    engine::GameObject& target = other.Object();
    if (target.CompareTag(SampleTags::Enemy)) {
        // A tagged target without the health component takes no damage but still uses up the
        // bullet.
        if (auto* health = target.GetComponent<EnemyHealth1>()) {
            health->TakeDamage(damage);
        }
    } else if (target.CompareTag(SampleTags::Player)) {
        if (auto* health = target.GetComponent<PlayerHealth1>()) {
            health->TakeDamage(damage);
        }
    } else {
        // Objects with neither tag do not end the bullet.
        return;
    }
    GetScene().Destroy(Object());
}

}  // namespace samples
