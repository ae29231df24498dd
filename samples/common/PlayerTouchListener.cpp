/*
 * Brings trigger and solid contacts together into one pair of hooks, called only for objects
 * tagged as the player. The collision methods call the virtual trigger methods, so a subclass that
 * overrides a trigger method changes how solid contacts are handled too.
 */
#include "samples/common/PlayerTouchListener.h"

#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"

namespace samples {

void PlayerTouchListener::OnTriggerEnter2D(engine::Shape2D& other) {
    if (other.Object().CompareTag(SampleTags::Player)) {
        OnPlayerEnter(other.Object());
    }
}

void PlayerTouchListener::OnTriggerExit2D(engine::Shape2D& other) {
    if (other.Object().CompareTag(SampleTags::Player)) {
        OnPlayerExit(other.Object());
    }
}

void PlayerTouchListener::OnCollisionEnter2D(const engine::Collision2D& collision) {
    OnTriggerEnter2D(collision.other);
}

void PlayerTouchListener::OnCollisionExit2D(const engine::Collision2D& collision) {
    OnTriggerExit2D(collision.other);
}

}  // namespace samples
