#pragma once
// The samples' grounded test: a circle of radius 0.1 at the ground-check point overlaps a solid
// shape on one of the ground layers. False without a ground-check point or a physics world.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace samples {

class GroundProbe {
public:
    static constexpr float Radius = 0.1f;

    static bool IsGrounded(const engine::Scene& scene,
                           const engine::WeakRef<engine::GameObject>& groundCheck,
                           std::uint32_t groundLayer);
};

}  // namespace samples
