/*
 * Sends trigger and solid contacts through one Launch, which ignores objects without the player
 * tag and players without a body.
 */
#include "samples/pickups/JumpPad1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"

namespace samples {

void JumpPad1::OnTriggerEnter2D(engine::Shape2D& other) {
    Launch(other);
}

void JumpPad1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Launch(collision.other);
}

void JumpPad1::Launch(engine::Shape2D& other) const {
    if (!other.Object().CompareTag(SampleTags::Player)) {
        return;
    }
    if (auto* body = other.Object().GetComponent<engine::Body2D>()) {
        // The velocity is replaced, not added to: a player arriving at (3, -8) leaves at (0, 10)
        // with the default force.
        body->SetVelocity({0.0f, jumpForce});
    }
}

}  // namespace samples
