/*
 * Passes a collision through two filters, the tag and then the PlayerHealth1 component, and
 * applies the damage only when both match; other objects are ignored.
 */
#include "samples/enemies/EnemyAttack1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"
#include "samples/player/PlayerHealth1.h"

namespace samples {

void EnemyAttack1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& other = collision.other.Object();
    if (!other.CompareTag(SampleTags::Player)) {
        return;
    }
    if (auto* health = other.GetComponent<PlayerHealth1>()) {
        health->TakeDamage(damage);
    }
}

}  // namespace samples
