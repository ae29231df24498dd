/*
 * Each frame probes the ground, builds one velocity from the input and writes it to the body that
 * Awake looked up.
 */
#include "samples/player/CharacterController1.h"

#include "engine/physics/Body2D.h"
#include "samples/common/InputAxes.h"
#include "samples/common/Required.h"
#include "samples/player/GroundProbe.h"

namespace samples {

void CharacterController1::Awake() {
    _body = &Required::Beside<engine::Body2D>(*this, "CharacterController1", "Body2D");
}

void CharacterController1::Update() {
    engine::Body2D* body = _body.Get();
    if (!body) {
        return;
    }
    _isGrounded = GroundProbe::IsGrounded(GetScene(), groundCheck, groundLayer);
    // The present y-velocity is carried over, so running does not cancel a fall or a jump.
    engine::Vector2 velocity{InputAxes::Horizontal() * moveSpeed, body->Velocity().y};
    if (InputAxes::JumpPressed() && _isGrounded) {
        // Replacing y makes each jump start at the same speed: a body falling at -3 still leaves
        // at 10.
        velocity.y = jumpForce;
    }
    body->SetVelocity(velocity);
}

}  // namespace samples
