#pragma once
// Base of the pickups: the first "Player" entering its trigger collects it, and it is destroyed
// unless the pickup says otherwise. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class PlayerPickup : public engine::Component, public engine::IPhysicsContactListener {
public:
    void OnTriggerEnter2D(engine::Shape2D& other) override;

protected:
    virtual void Collect(engine::GameObject& player) = 0;
    virtual bool DestroyedWhenCollected() const { return true; }
};

}  // namespace samples
