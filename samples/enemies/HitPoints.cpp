/*
 * Subtracts without clamping, so Health() can read negative after a fatal hit.
 */
#include "samples/enemies/HitPoints.h"

#include "engine/core/Scene.h"

namespace samples {

void HitPoints::TakeDamage(int amount) {
    _health -= amount;
    if (_health <= 0) {
        GetScene().Destroy(Object());
    }
}

}  // namespace samples
