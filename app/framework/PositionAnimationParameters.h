#pragma once
// One move of a view's rectangle, as a designer sets it in a settings asset: from a nominal start
// anchored position to an end position over a full duration, x and y eased separately. Start and
// end differ in every record, since animators scale the duration by the distance still to go.
// A curve without keys eases linearly.

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"

namespace catalogue {

struct PositionAnimationParameters {
    engine::Vector2 animationStartPosition;
    float duration = 0.0f;  // seconds, for the whole way from start to end
    engine::AnimationCurve animationXPositionCurve;
    engine::AnimationCurve animationYPositionCurve;
    engine::Vector2 animationEndPosition;

    engine::Vector2 AnimationStartPosition() const { return animationStartPosition; }
    float Duration() const { return duration; }
    const engine::AnimationCurve& AnimationXPositionCurve() const {
        return animationXPositionCurve;
    }
    const engine::AnimationCurve& AnimationYPositionCurve() const {
        return animationYPositionCurve;
    }
    engine::Vector2 AnimationEndPosition() const { return animationEndPosition; }
};

}  // namespace catalogue
