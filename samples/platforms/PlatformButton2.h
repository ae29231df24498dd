#pragma once
// A button whose trigger and reset are stubs: a "Player" touching it calls TriggerPlatform.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace samples {

class PlatformButton2 : public engine::Component, public engine::IPhysicsContactListener {
public:
    // Stubs.
    void TriggerPlatform();
    void ResetButton();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace samples
