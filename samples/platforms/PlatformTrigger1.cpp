/*
 * Triggers and solid contacts both end in Touched, which sets a flag for Update to act on. Update
 * then carries another object, not its own, until a second flag marks the arrival. Neither flag is
 * cleared again, so later touches change nothing.
 */
#include "samples/platforms/PlatformTrigger1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/Motion.h"
#include "samples/common/SampleTags.h"

namespace samples {

void PlatformTrigger1::OnTriggerEnter2D(engine::Shape2D& other) {
    Touched(other);
}

void PlatformTrigger1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Touched(collision.other);
}

void PlatformTrigger1::Touched(engine::Shape2D& other) {
    if (other.Object().CompareTag(SampleTags::Player)) {
        _triggered = true;
    }
}

void PlatformTrigger1::Update() {
    engine::GameObject* platform = platformToMove.Get();
    if (!_triggered || _arrived || !platform) {
        return;
    }
    const engine::Vector2 position = Motion::MoveTowards(
        platform->Transform().Position(), targetPosition, moveSpeed * engine::Time::DeltaTime());
    platform->Transform().SetPosition(position);
    // Once this is set, the platform's position is no longer written here, so other code can move
    // it without being overruled.
    _arrived = Motion::Arrived(position, targetPosition);
}

}  // namespace samples
