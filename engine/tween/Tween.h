#pragma once
// A tween of one value towards an end value over a duration. It reads its start value when it
// starts (after its delay, or when its sequence reaches it), so it continues from wherever the
// value stands. It plays from the next TweenManager tick unless paused or added to a sequence.
// Easing is linear unless set. Main thread only.
//
//   Tween::Alpha(canvasGroup, 1.0f, 0.3f).SetEase(Ease::OutQuad).OnComplete(...);

#include <functional>
#include <type_traits>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class RectTransform;

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    static Tween Float(std::function<float()> getter, std::function<void(float)> setter,
                       float endValue, float duration);
    static Tween Vector(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                        Vector2 endValue, float duration);

    // Alpha and fill amount stay within 0..1 even under an overshooting ease.
    static Tween Alpha(std::function<float()> getter, std::function<void(float)> setter,
                       float endAlpha, float duration);
    static Tween FillAmount(std::function<float()> getter, std::function<void(float)> setter,
                            float endAmount, float duration);
    // For anything with Alpha()/SetAlpha(float) or FillAmount()/SetFillAmount(float); a target
    // with a Lifetime (a component) is linked, so the tween dies with it.
    template <class Target>
    static Tween Alpha(Target& target, float endAlpha, float duration);
    template <class Target>
    static Tween FillAmount(Target& target, float endAmount, float duration);

    // Anchored position of a rectangle, linked to its object.
    static Tween AnchoredPosition(RectTransform& transform, Vector2 endValue, float duration);
    static Tween AnchoredPositionX(RectTransform& transform, float endX, float duration);
    static Tween AnchoredPositionY(RectTransform& transform, float endY, float duration);

    Tween& SetEase(Ease ease);
    // The curve maps the elapsed fraction (0..1) to the progress fraction.
    Tween& SetEase(AnimationCurve curve);

private:
    using TweenOptions::TweenOptions;
    template <class Target>
    static Tween LinkedTo(Target& target, Tween tween);
};

template <class Target>
Tween Tween::LinkedTo(Target& target, Tween tween) {
    if constexpr (std::is_base_of_v<Lifetime, Target>) {
        tween.SetLink(target.Watch());
    }
    return tween;
}

template <class Target>
Tween Tween::Alpha(Target& target, float endAlpha, float duration) {
    return LinkedTo(target,
                    Alpha([&target] { return target.Alpha(); },
                          [&target](float alpha) { target.SetAlpha(alpha); }, endAlpha, duration));
}

template <class Target>
Tween Tween::FillAmount(Target& target, float endAmount, float duration) {
    return LinkedTo(target, FillAmount([&target] { return target.FillAmount(); },
                                       [&target](float amount) { target.SetFillAmount(amount); },
                                       endAmount, duration));
}

}  // namespace engine
