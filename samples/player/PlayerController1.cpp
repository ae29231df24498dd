/*
 * Two clocks meet here: the physics step refreshes _isGrounded, and the frame update turns input
 * into motion and reads that flag for jumps. The step subscription lasts from OnEnable to
 * OnDisable, and between the two the world is held only weakly.
 */
#include "samples/player/PlayerController1.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "samples/common/InputAxes.h"
#include "samples/common/Required.h"
#include "samples/common/Stub.h"
#include "samples/player/GroundProbe.h"

namespace samples {

void PlayerController1::Awake() {
    _body = &Required::Beside<engine::Body2D>(*this, "PlayerController1", "Body2D");
}

void PlayerController1::OnEnable() {
    engine::PhysicsWorld2D& world = engine::PhysicsWorld2D::For(GetScene());
    world.OnFixedStep.Subscribe(this, &PlayerController1::CheckGround);
    // Kept so that OnDisable unsubscribes from the very world subscribed to here.
    _world = &world;
}

void PlayerController1::OnDisable() {
    // The world may be gone first, and then there is nothing left to unsubscribe from.
    if (engine::PhysicsWorld2D* world = _world.Get()) {
        world->OnFixedStep.Unsubscribe(this, &PlayerController1::CheckGround);
    }
    _world = nullptr;
}

void PlayerController1::CheckGround(float /*stepSeconds*/) {
    _isGrounded = GroundProbe::IsGrounded(GetScene(), groundCheck, groundLayer);
}

void PlayerController1::Update() {
    engine::Body2D* body = _body.Get();
    if (!body) {
        return;
    }
    // Only x is replaced; y is passed through so that running does not cancel a fall or a jump.
    body->SetVelocity({InputAxes::Horizontal() * moveSpeed, body->Velocity().y});
    if (InputAxes::JumpPressed() && _isGrounded) {
        // An impulse changes velocity by impulse over mass, on top of the present y-velocity: at
        // jumpForce 10, a body of mass 2 gains 5 units a second.
        body->AddImpulse({0.0f, jumpForce});
    }
}

void PlayerController1::ApplySpeedBoost(float /*multiplier*/, float /*duration*/) {
    Stub::Called("PlayerController1.ApplySpeedBoost");
}

void PlayerController1::EnableDoubleJump() {
    Stub::Called("PlayerController1.EnableDoubleJump");
}

}  // namespace samples
