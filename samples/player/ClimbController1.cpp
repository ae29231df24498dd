/*
 * Each frame brings together the body found in Awake, the ladder's range state and the vertical
 * axis, and writes a velocity only when all three allow it.
 */
#include "samples/player/ClimbController1.h"

#include "engine/physics/Body2D.h"
#include "samples/common/InputAxes.h"
#include "samples/common/Required.h"

namespace samples {

void ClimbController1::Awake() {
    _body = &Required::Beside<engine::Body2D>(*this, "ClimbController1", "Body2D");
}

void ClimbController1::Update() {
    engine::Body2D* body = _body.Get();
    Ladder1* ladder = currentLadder.Get();
    const float axis = InputAxes::Vertical();
    // At axis 0 the y-velocity is left to the physics. An axis of 0.5 at climbSpeed 3 gives 1.5.
    if (body && ladder && ladder->IsPlayerInRange() && axis != 0.0f) {
        body->SetVelocity({body->Velocity().x, axis * climbSpeed});
    }
}

}  // namespace samples
