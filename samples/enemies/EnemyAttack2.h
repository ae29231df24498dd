#pragma once
// Fires: every fireRate seconds (scaled time) the bullet template is built at the fire point,
// turned like it. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace samples {

class EnemyAttack2 : public engine::Component {
public:
    // Scene data.
    float fireRate = 2.0f;
    engine::ObjectTemplate bulletTemplate;
    engine::WeakRef<engine::GameObject> firePoint;

protected:
    void Update() override;

private:
    float _sinceShot = 0.0f;
};

}  // namespace samples
