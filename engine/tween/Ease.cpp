/*
 * Maps progress from 0 to 1 onto an easing curve. Most families are written once as an "in" curve;
 * EvaluateEase mirrors it for "out" and joins two half-size copies through InOut, so a change to
 * one "in" function alters its whole family.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
// InOut halves the dip of its curve, so a larger overshoot is needed: about 2.595 dips by 0.2,
// halved to 0.1, the same depth as InBack alone.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

// Four parabolas of equal steepness that meet at height 1. As strength is 2.75 squared, the first
// reaches 1 at t = 1/2.75; the second has its low point of 0.75 at 1.5/2.75 and is back at 1 by
// 2/2.75.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span) {
        return strength * t * t;
    }
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

// The second half is the first turned about the middle: InQuad gives 0.125 at 0.25 and 0.875 at
// 0.75. The halves meet at 0.5 only if in(1) is 1.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InExpo(float t) {
    // The formula alone gives 2^-10 at 0, so the curve would not start at exactly 0.
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float InBackWith(float t, float overshoot) {
    // Gives 1 at t = 1 for any overshoot, and is negative while t is below overshoot / (overshoot
    // + 1), about 0.63 for BackOvershoot.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}
float InBack(float t) {
    return InBackWith(t, BackOvershoot);
}
float InBackForInOut(float t) {
    return InBackWith(t, BackInOutOvershoot);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Clamps only the input; the Back curves still return values below 0 or above 1.
    t = math::Clamp01(t);
    const float inverse = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine:
            return (1.0f - std::cos(Pi * t)) * 0.5f;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1.0f - InQuad(inverse);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1.0f - InCubic(inverse);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return 1.0f - InQuart(inverse);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1.0f - InExpo(inverse);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1.0f - InBack(inverse);
        case Ease::InOutBack:
            return InOut(t, InBackForInOut);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace engine
