/*
 * Gets an applier from the starter when the tween begins, then calls it with eased progress on
 * each render; exceptions from either callback are reported and go no further.
 */
#include "engine/tween/ValueTweenNode.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/UnhandledExceptions.h"

namespace engine {

ValueTweenNode::ValueTweenNode(Starter starter, float duration)
    : _starter(std::move(starter)), _duration(duration) {
    if (!(std::isfinite(duration) && duration >= 0.0f)) {
        Log::Warning("Tween: a duration must be a finite number of seconds, 0 or more; using 0");
        _duration = 0.0;
    }
}

void ValueTweenNode::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
}

void ValueTweenNode::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
}

void ValueTweenNode::Begin() {
    // A moved-from std::function has no specified content, so the member is cleared explicitly; a
    // second Begin then finds no starter and keeps the current applier.
    Starter starter = std::move(_starter);
    _starter = nullptr;
    if (!starter) {
        return;
    }
    try {
        _apply = starter();
    } catch (...) {
        UnhandledExceptions::ReportCurrent();
    }
}

void ValueTweenNode::RenderSpan(double, double to) {
    if (!_apply) {
        return;
    }
    // A zero duration counts as finished, which avoids dividing by it; with a duration of 2, to =
    // 0.5 gives 0.25.
    const float fraction = _duration > 0.0 ? static_cast<float>(to / _duration) : 1.0f;
    try {
        _apply(Progress(fraction));
    } catch (...) {
        UnhandledExceptions::ReportCurrent();
    }
}

float ValueTweenNode::Progress(float elapsedFraction) const {
    return _curve ? _curve->Evaluate(elapsedFraction) : EvaluateEase(_ease, elapsedFraction);
}

void ValueTweenNode::Release() {
    _starter = nullptr;
    _apply = nullptr;
    TweenNode::Release();
}

}  // namespace engine
