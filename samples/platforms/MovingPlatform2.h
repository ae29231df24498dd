#pragma once
// A platform shuttling between pointA and pointB at moveSpeed, starting towards B. Main thread
// only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace samples {

class MovingPlatform2 : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::GameObject> pointA;
    engine::WeakRef<engine::GameObject> pointB;
    float moveSpeed = 3.0f;

    bool HeadsForB() const { return _towardsB; }

protected:
    void Update() override;

private:
    bool _towardsB = true;
};

}  // namespace samples
