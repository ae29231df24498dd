#pragma once
// The random numbers of the samples' spawners: one seeded generator, so a run (and a test) can be
// repeated exactly. Main thread only.

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace samples {

class SampleRandom {
public:
    static void Seed(std::uint32_t seed) { Generator().seed(seed); }
    // Uniform in [0, count); 0 when count is 0.
    static std::size_t Index(std::size_t count);
    // Uniform over the disc of `radius` around the origin.
    static engine::Vector2 InsideUnitCircle(float radius = 1.0f);

private:
    static std::mt19937& Generator();
};

}  // namespace samples
