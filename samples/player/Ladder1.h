#pragma once
// A ladder: the player is in range while a "Player" is inside its trigger. Main thread only.

#include "engine/core/Component.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class Ladder1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    bool IsPlayerInRange() const { return _playersInside > 0; }

    void OnTriggerEnter2D(engine::Shape2D& other) override;
    void OnTriggerExit2D(engine::Shape2D& other) override;

private:
    int _playersInside = 0;
};

}  // namespace samples
