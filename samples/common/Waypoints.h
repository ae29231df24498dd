#pragma once
// Points a mover travels through: scene objects whose world positions are read when needed.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace samples {

using Waypoints = std::vector<engine::WeakRef<engine::GameObject>>;

// The position of point `index`; none when it is out of range or gone.
inline std::optional<engine::Vector2> WaypointAt(const Waypoints& points, std::size_t index) {
    if (index >= points.size()) {
        return std::nullopt;
    }
    if (engine::GameObject* point = points[index].Get()) {
        return point->Transform().Position();
    }
    return std::nullopt;
}

}  // namespace samples
