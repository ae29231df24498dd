#pragma once
// Health that starts at maxHealth; damage that brings it to 0 or below destroys the object.
// Main thread only.

#include "engine/core/Component.h"

namespace samples {

class HitPoints : public engine::Component {
public:
    // Scene data.
    int maxHealth = 100;

    int Health() const { return _health; }
    virtual void TakeDamage(int amount);

protected:
    void Awake() override { _health = maxHealth; }

private:
    int _health = 0;
};

}  // namespace samples
