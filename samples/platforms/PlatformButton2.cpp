/*
 * A collision with a player leads to TriggerPlatform, which only reports its call through Stub; no
 * platform is moved and no pressed state is kept.
 */
#include "samples/platforms/PlatformButton2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"
#include "samples/common/Stub.h"

namespace samples {

void PlatformButton2::TriggerPlatform() {
    Stub::Called("PlatformButton2.TriggerPlatform");
}

void PlatformButton2::ResetButton() {
    Stub::Called("PlatformButton2.ResetButton");
}

// Each new player contact triggers again, as no earlier one is remembered.
void PlatformButton2::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.other.Object().CompareTag(SampleTags::Player)) {
        TriggerPlatform();
    }
}

}  // namespace samples
