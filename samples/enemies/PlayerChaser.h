#pragma once
// Base of the enemies that chase the "Player": farther than 1.5 units away the velocity points at
// it at the chase speed and the enemy faces it (mirroring its x scale); closer, the enemy stops
// and attacks every frame. Needs a Body2D on its object. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace engine {
class Body2D;
}

namespace samples {

class PlayerChaser : public engine::Component {
public:
    static constexpr float AttackRange = 1.5f;

    // An instant push.
    void Knockback(engine::Vector2 impulse);

protected:
    virtual float ChaseSpeed() const = 0;
    virtual void Attack(engine::GameObject& player) = 0;
    virtual const char* Name() const = 0;

    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::Body2D> _body;
};

}  // namespace samples
