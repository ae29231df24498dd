#pragma once
// Space shoots while allowed: the projectile template is built at the shoot point and its Body2D
// gets an impulse of shootForce along the point's right axis; then shooting waits shootInterval
// seconds (scaled time). Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace samples {

class ProjectileLauncher1 : public engine::Component {
public:
    // Scene data.
    float shootInterval = 0.5f;
    float shootForce = 10.0f;
    engine::ObjectTemplate projectileTemplate;
    engine::WeakRef<engine::GameObject> shootPoint;

    bool CanShoot() const { return _waitLeft <= 0.0f; }

protected:
    void Update() override;

private:
    float _waitLeft = 0.0f;
};

}  // namespace samples
