#pragma once
// The physics layers of the sample levels.

#include <cstdint>

#include "engine/physics/PhysicsWorld2D.h"

namespace samples {

struct LevelLayers {
    static constexpr int Ground = 3;
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int Pickup = 10;
    static constexpr int Hazard = 11;

    static std::uint32_t GroundMask() { return engine::PhysicsWorld2D::LayerBit(Ground); }
};

}  // namespace samples
