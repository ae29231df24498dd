#pragma once
// Horizontal movement only: x-velocity = "Horizontal" x moveSpeed. Needs a Body2D on its object.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine {
class Body2D;
}

namespace samples {

class PlayerMovement1 : public engine::Component {
public:
    // Scene data.
    float moveSpeed = 5.0f;

protected:
    // Throws std::logic_error without a Body2D on the object.
    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::Body2D> _body;
};

}  // namespace samples
