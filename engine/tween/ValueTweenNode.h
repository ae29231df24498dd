#pragma once
// A tween of one value: reads its start value when it starts, then writes eased values towards
// its end. What the value is and how it is read and written is hidden in the starter function.
// Main thread only.

#include <functional>
#include <optional>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class ValueTweenNode : public TweenNode {
public:
    // Writes the value for an eased progress (0 = start value, 1 = end value).
    using Applier = std::function<void(float progress)>;
    // Reads the start value and returns the applier for it; may return an empty applier.
    using Starter = std::function<Applier()>;

    ValueTweenNode(Starter starter, float duration);

    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);

    void Release() override;

protected:
    double DurationOfOneLoop() const override { return _duration; }
    void Begin() override;
    void RenderSpan(double from, double to) override;

private:
    float Progress(float elapsedFraction) const;

    Starter _starter;
    Applier _apply;
    double _duration;
    Ease _ease = Ease::Linear;
    std::optional<AnimationCurve> _curve;
};

}  // namespace engine
