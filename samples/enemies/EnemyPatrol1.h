#pragma once
// Walks through its patrol points in a cycle at moveSpeed. Main thread only.

#include "engine/core/Component.h"
#include "samples/common/Waypoints.h"

namespace samples {

class EnemyPatrol1 : public engine::Component {
public:
    // Scene data.
    float moveSpeed = 2.0f;
    Waypoints patrolPoints;

    std::size_t TargetIndex() const { return _target; }

protected:
    void Update() override;

private:
    std::size_t _target = 0;
};

}  // namespace samples
