#pragma once
// Carries a "Player" that is inside its trigger: the player becomes a child of the platform while
// inside, so it moves with it, and goes back to its former parent when it leaves. Main thread
// only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class MovingPlatformWithRider1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    void OnTriggerEnter2D(engine::Shape2D& other) override;
    void OnTriggerExit2D(engine::Shape2D& other) override;

private:
    engine::WeakRef<engine::GameObject> _rider;
    engine::WeakRef<engine::GameObject> _riderParent;
};

}  // namespace samples
