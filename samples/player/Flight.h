#pragma once
// Moving an object along its own right axis, as projectiles and bullets fly.

#include "engine/core/RectTransform.h"

namespace samples {

class Flight {
public:
    static void Forward(engine::RectTransform& transform, float distance) {
        const engine::Vector2 right =
            transform.LocalToWorld().ApplyVector({1.0f, 0.0f}).Normalized();
        transform.SetPosition(transform.Position() + right * distance);
    }
};

}  // namespace samples
