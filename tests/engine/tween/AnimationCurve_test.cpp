/*
 * Checks the value of an animation curve at, between and outside its keys, for linear and Hermite
 * interpolation. Keys are sorted by time, and times outside the range give the nearest end value.
 * Unusable keys are dropped when the curve is built, and a curve with none left gives zero.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Interpolation = AnimationCurve::Interpolation;

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondKeys) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Keys given out of order on purpose.
    const AnimationCurve linear({{1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.8f}}, Interpolation::Linear);
    // Slope 1 at both ends of 0..1: the Hermite segment is the straight line.
    const AnimationCurve straight({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    // Flat tangents: smoothstep 3s^2 - 2s^3.
    const AnimationCurve flat({{0.0f, 0.0f}, {2.0f, 4.0f}});
    // The infinite outgoing tangent makes the segment hold 1 until the next key's time, where it
    // jumps to 3.
    const AnimationCurve stepped({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f}});
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    // Linear at 0.75 is halfway from 0.8 to 1, so 0.9. Flat at 0.5 has s = 0.25, giving 3 * 0.0625
    // - 2 * 0.015625 = 0.15625 of the rise of 4.
    const Case cases[] = {
        {"linear before first", linear, -1.0f, 0.0f},
        {"linear on a key", linear, 0.5f, 0.8f},
        {"linear first segment", linear, 0.25f, 0.4f},
        {"linear second segment", linear, 0.75f, 0.9f},
        {"linear after last", linear, 3.0f, 1.0f},
        {"hermite slope one", straight, 0.3f, 0.3f},
        {"hermite flat quarter", flat, 0.5f, 4.0f * 0.15625f},
        {"hermite flat middle", flat, 1.0f, 2.0f},
        {"infinite tangent holds", stepped, 0.99f, 1.0f},
        {"infinite tangent next key", stepped, 1.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, EmptyCurveGivesZeroAndBadKeysAreDropped) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve curve({{0.0f, 2.0f}, {std::nanf(""), 9.0f}, {1.0f, 4.0f, std::nanf("")}},
                               Interpolation::Linear);
    // A NaN time drops the second key and a NaN tangent the third, even with linear interpolation.
    ASSERT_EQ(curve.Keys().size(), 1u);
    EXPECT_EQ(curve.Evaluate(0.7f), 2.0f);
}

}  // namespace
}  // namespace engine
