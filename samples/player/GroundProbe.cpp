/*
 * A single query against the scene's physics world gives the answer, with no state kept between
 * calls.
 */
#include "samples/player/GroundProbe.h"

#include "engine/physics/PhysicsWorld2D.h"

namespace samples {

bool GroundProbe::IsGrounded(const engine::Scene& scene,
                             const engine::WeakRef<engine::GameObject>& groundCheck,
                             std::uint32_t groundLayer) {
    engine::GameObject* point = groundCheck.Get();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Existing(scene);
    if (!point || !world) {
        return false;
    }
    // With the point at y = 1, a flat floor with its top at 0.95 is within reach, and one at 0.85
    // is not.
    return world->OverlapCircle(point->Transform().Position(), Radius, groundLayer) != nullptr;
}

}  // namespace samples
