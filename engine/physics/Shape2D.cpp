/*
 * Registers a shape with its scene's world while enabled, and reads layer, body and placement from
 * its object on each call, so nothing needs refreshing when they change.
 */
#include "engine/physics/Shape2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

int Shape2D::Layer() const {
    return Object().Layer();
}

Body2D* Shape2D::AttachedBody() const {
    return GetComponent<Body2D>();
}

Vector2 Shape2D::WorldCenter() const {
    return Transform().TransformPoint(_offset);
}

Vector2 Shape2D::WorldScale() const {
    // Mirroring (a negative scale) turns a shape around but does not resize it.
    return Transform().LocalToWorld().Scale();
}

void Shape2D::OnEnable() {
    PhysicsWorld2D::For(GetScene()).Add(*this);
}

void Shape2D::OnDisable() {
    // Existing, unlike For, does not create a world just to leave it.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing(GetScene())) {
        world->Remove(*this);
    }
}

}  // namespace engine
