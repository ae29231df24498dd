#include "samples/common/SampleRandom.h"

#include <cmath>
#include <numbers>

namespace samples {

std::mt19937& SampleRandom::Generator() {
    static std::mt19937 generator(1);
    return generator;
}

std::size_t SampleRandom::Index(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(Generator());
}

engine::Vector2 SampleRandom::InsideUnitCircle(float radius) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The square root spreads points evenly over the area, not bunched at the centre.
    const float distance = radius * std::sqrt(unit(Generator()));
    const float angle = 2.0f * std::numbers::pi_v<float> * unit(Generator());
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

}  // namespace samples
