#pragma once
// Climbing: while its ladder has the player in range and the "Vertical" axis is not 0, the
// y-velocity = axis x climbSpeed. Needs a Body2D on its object. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "samples/player/Ladder1.h"

namespace engine {
class Body2D;
}

namespace samples {

class ClimbController1 : public engine::Component {
public:
    // Scene data.
    float climbSpeed = 3.0f;
    engine::WeakRef<Ladder1> currentLadder;

protected:
    // Throws std::logic_error without a Body2D on the object.
    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::Body2D> _body;
};

}  // namespace samples
