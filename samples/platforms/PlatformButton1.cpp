/*
 * Player contacts are counted, and only the change from none to one, or back to none, switches the
 * platforms by writing their isMoving flag.
 */
#include "samples/platforms/PlatformButton1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"

namespace samples {

void PlatformButton1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The tag is tested first, so other objects leave the count alone. Two contacts take it from 0
    // to 1 to 2 and switch the platforms once; they stop when the second contact ends.
    if (collision.other.Object().CompareTag(SampleTags::Player) && _playersOn++ == 0) {
        SetPlatformsMoving(true);
    }
}

void PlatformButton1::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.other.Object().CompareTag(SampleTags::Player) && _playersOn > 0 &&
        --_playersOn == 0) {
        SetPlatformsMoving(false);
    }
}

void PlatformButton1::SetPlatformsMoving(bool moving) {
    for (const auto& platform : platforms) {
        if (PlatformController2* controller = platform.Get()) {
            controller->isMoving = moving;
        }
    }
}

}  // namespace samples
