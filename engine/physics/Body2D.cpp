/*
 * Registers the body with its scene's physics world while enabled, and reads and writes its
 * position straight through the transform, so no second copy can drift apart.
 */
#include "engine/physics/Body2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

void Body2D::SetMass(float mass) {
    // AddImpulse divides by the mass. NaN fails the first test, and infinity needs the second.
    if (mass > 0.0f && std::isfinite(mass)) {
        _mass = mass;
    }
}

Vector2 Body2D::Position() const {
    return Transform().Position();
}

void Body2D::SetPosition(Vector2 position) {
    Transform().SetPosition(position);
}

void Body2D::OnEnable() {
    PhysicsWorld2D::For(GetScene()).Add(*this);
}

void Body2D::OnDisable() {
    // Existing, unlike For, does not create a world just to leave it.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing(GetScene())) {
        world->Remove(*this);
    }
}

}  // namespace engine
