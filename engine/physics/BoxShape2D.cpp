/*
 * Builds the world box by scaling each side separately: 1 x 2 under scale (3, 2) becomes 3 x 4.
 */
#include "engine/physics/BoxShape2D.h"

namespace engine {

WorldShape BoxShape2D::InWorld() const {
    return WorldShape::Box(WorldCenter(), Vector2::Scale(_size, WorldScale()));
}

}  // namespace engine
