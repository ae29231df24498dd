#pragma once
// Base of the follow cameras: every frame after the updates, position += (target + offset -
// position) x smoothSpeed (clamped to 0..1), z included. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace samples {

class SmoothFollow : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::GameObject> target;
    engine::Vector3 offset{0.0f, 0.0f, -10.0f};
    float smoothSpeed;

protected:
    explicit SmoothFollow(float defaultSmoothSpeed) : smoothSpeed(defaultSmoothSpeed) {}
    void LateUpdate() override;
};

}  // namespace samples
