#include "samples/pickups/PlayerPickup.h"

#include "engine/core/Scene.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"

namespace samples {

void PlayerPickup::OnTriggerEnter2D(engine::Shape2D& other) {
    // A player of several shapes enters at once with each; it collects once.
    if (IsDestroyed() || !IsActiveAndEnabled() || !other.Object().CompareTag(SampleTags::Player)) {
        return;
    }
    Collect(other.Object());
    if (DestroyedWhenCollected()) {
        GetScene().Destroy(Object());
    }
}

}  // namespace samples
