#pragma once
// Moving towards points, as the samples' movers do: a step of at most `maxDistance` that never
// overshoots, and arrival as equality within the engine's vector tolerance (1e-5).

#include "engine/core/Math.h"

namespace samples {

class Motion {
public:
    static constexpr float ArrivalTolerance = 1e-5f;

    static engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target,
                                       float maxDistance) {
        const engine::Vector2 toTarget = target - current;
        const float distance = toTarget.Magnitude();
        if (distance <= maxDistance || distance == 0.0f) {
            return target;
        }
        return current + toTarget / distance * maxDistance;
    }

    static bool Arrived(engine::Vector2 position, engine::Vector2 target) {
        return (position - target).SqrMagnitude() < ArrivalTolerance * ArrivalTolerance;
    }
};

}  // namespace samples
