#pragma once
// One fade of a view's canvas group, as a designer sets it in a settings asset: from a nominal
// start alpha to an end alpha (both 0..1, different) over a full duration. The positions and
// position curves are carried with the record; no animator reads them.
// A curve without keys eases linearly.

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"

namespace catalogue {

struct AlphaAnimationParameters {
    engine::Vector2 animationStartPosition;
    engine::Vector2 animationEndPosition;
    engine::AnimationCurve animationXPositionCurve;
    engine::AnimationCurve animationYPositionCurve;
    float animationStartAlpha = 0.0f;
    float duration = 0.0f;  // seconds, for the whole way from start to end alpha
    engine::AnimationCurve animationAlphaCurve;
    float animationEndAlpha = 1.0f;

    float AnimationStartAlpha() const { return animationStartAlpha; }
    float Duration() const { return duration; }
    const engine::AnimationCurve& AnimationAlphaCurve() const { return animationAlphaCurve; }
    float AnimationEndAlpha() const { return animationEndAlpha; }
    const engine::AnimationCurve& AnimationXPositionCurve() const {
        return animationXPositionCurve;
    }
    const engine::AnimationCurve& AnimationYPositionCurve() const {
        return animationYPositionCurve;
    }
    engine::Vector2 AnimationStartPosition() const { return animationStartPosition; }
    engine::Vector2 AnimationEndPosition() const { return animationEndPosition; }
};

}  // namespace catalogue
