/*
 * Checks EvaluateEase in two passes: first the rules shared by the listed curves at and beyond the
 * ends of the 0..1 range, then known values inside it from a table. Both passes only read
 * constants, so their order is free. The enum's number in the trace tells which curve failed.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Kept by hand: a curve missing here escapes the endpoint and clamp checks.
constexpr Ease AllEases[] = {
    Ease::Linear,    Ease::InSine,      Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InBack,      Ease::OutBack,    Ease::InOutBack, Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f);
        // Exact equality is right here, because an input outside 0..1 must be evaluated as the
        // nearer end: 2.0 counts as 1.0.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), EvaluateEase(ease, 0.0f));
        EXPECT_EQ(EvaluateEase(ease, 2.0f), EvaluateEase(ease, 1.0f));
    }
}

TEST(EaseTest, MidpointsMatchTheirFormulas) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In and Out forms mirror each other: OutBounce gives 0.765625 at 0.5, so InBounce gives 1 -
    // 0.765625 = 0.234375. InBack may go below 0 at 0.25, since the input is clamped but not the
    // result.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBack, 0.75f, 1.0641365f}, {Ease::InBack, 0.25f, -0.0641365f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
