/*
 * Sets the body's x velocity from the horizontal axis on each update and passes y through
 * unchanged, so vertical motion carries on.
 */
#include "samples/player/PlayerMovement1.h"

#include "engine/physics/Body2D.h"
#include "samples/common/InputAxes.h"
#include "samples/common/Required.h"

namespace samples {

void PlayerMovement1::Awake() {
    _body = &Required::Beside<engine::Body2D>(*this, "PlayerMovement1", "Body2D");
}

void PlayerMovement1::Update() {
    if (engine::Body2D* body = _body.Get()) {
        body->SetVelocity({InputAxes::Horizontal() * moveSpeed, body->Velocity().y});
    }
}

}  // namespace samples
