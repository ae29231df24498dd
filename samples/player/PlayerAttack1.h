#pragma once
// Space attacks, at most once per attackDelay seconds (scaled time): the projectile template is
// built at the attack point. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace samples {

class PlayerAttack1 : public engine::Component {
public:
    // Scene data.
    float attackDelay = 0.5f;
    engine::ObjectTemplate projectileTemplate;
    engine::WeakRef<engine::GameObject> attackPoint;

protected:
    void Update() override;

private:
    double _nextAttack = 0.0;
};

}  // namespace samples
