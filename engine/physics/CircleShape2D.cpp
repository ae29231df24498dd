/*
 * Builds the world circle from the local radius: 0.5 under scale (2, 3) becomes 1.5.
 */
#include "engine/physics/CircleShape2D.h"

#include <algorithm>

namespace engine {

WorldShape CircleShape2D::InWorld() const {
    const Vector2 scale = WorldScale();
    return WorldShape::Circle(WorldCenter(), _radius * std::max(scale.x, scale.y));
}

}  // namespace engine
