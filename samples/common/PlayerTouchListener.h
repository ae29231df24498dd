#pragma once
// Base of the things that act on a "Player" touching them, by trigger or by solid contact.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class PlayerTouchListener : public engine::Component, public engine::IPhysicsContactListener {
public:
    void OnTriggerEnter2D(engine::Shape2D& other) override;
    void OnTriggerExit2D(engine::Shape2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

protected:
    virtual void OnPlayerEnter(engine::GameObject& player) = 0;
    virtual void OnPlayerExit(engine::GameObject& /*player*/) {}
};

}  // namespace samples
