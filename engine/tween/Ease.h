#pragma once
// Named easing curves: each maps a tween's elapsed fraction (0..1) to its progress fraction, 0 at
// the start and 1 at the end. Back curves overshoot outside 0..1 on purpose.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// t outside 0..1 is clamped.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
