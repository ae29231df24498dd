#pragma once
// Like PlayerController1, but a jump sets the y-velocity to jumpForce and grounded is tested
// every frame. Needs a Body2D on its object. Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace engine {
class Body2D;
}

namespace samples {

class CharacterController1 : public engine::Component {
public:
    // Scene data.
    float moveSpeed = 5.0f;
    float jumpForce = 10.0f;
    engine::WeakRef<engine::GameObject> groundCheck;
    std::uint32_t groundLayer = 0;

    bool IsGrounded() const { return _isGrounded; }

protected:
    // Throws std::logic_error without a Body2D on the object.
    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::Body2D> _body;
    bool _isGrounded = false;
};

}  // namespace samples
