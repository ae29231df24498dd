/*
 * Builds value tweens out of getter and setter functions. The factories end in Float or Vector,
 * which wrap the functions in a starter, give it to a new ValueTweenNode and register that node
 * with the TweenManager, so a tween is scheduled as soon as it is created. The rectangle variants
 * also link the tween to the transform's object.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenNode.h"

namespace engine {
namespace {

// Works in two stages: calling the starter reads the start value once, and the applier it returns
// blends from there. From 10 to 20, progress 0.25 sets 12.5 and an overshooting 1.1 sets 21.
template <class T>
ValueTweenNode::Starter MakeStarter(std::string_view kind, std::function<T()> getter,
                                    std::function<void(T)> setter, T endValue) {
    if (!getter || !setter) {
        Log::Error(std::string("Tween::") + std::string(kind) +
                   ": needs both a getter and a setter; the tween will change nothing");
        return {};
    }
    return [getter = std::move(getter), setter = std::move(setter),
            endValue]() -> ValueTweenNode::Applier {
        const T startValue = getter();
        return [setter, startValue, endValue](float progress) {
            setter(startValue + (endValue - startValue) * progress);
        };
    };
}

// Limits the written value, not the progress: going from 0 to 2, a progress of 0.5 already writes
// 1 and later steps stay there.
std::function<void(float)> Clamped01(std::function<void(float)> setter) {
    if (!setter) {
        // An empty setter has to stay empty; wrapped in a lambda it would pass MakeStarter's check
        // and fail when called.
        return setter;
    }
    return [setter = std::move(setter)](float value) { setter(math::Clamp01(value)); };
}

}  // namespace

Tween Tween::Float(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                   float duration) {
    auto node = std::make_shared<ValueTweenNode>(
        MakeStarter("Float", std::move(getter), std::move(setter), endValue), duration);
    TweenManager::Instance().Add(node);
    return Tween(std::move(node));
}

Tween Tween::Vector(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 endValue, float duration) {
    auto node = std::make_shared<ValueTweenNode>(
        MakeStarter("Vector", std::move(getter), std::move(setter), endValue), duration);
    TweenManager::Instance().Add(node);
    return Tween(std::move(node));
}

Tween Tween::Alpha(std::function<float()> getter, std::function<void(float)> setter, float endAlpha,
                   float duration) {
    return Float(std::move(getter), Clamped01(std::move(setter)), endAlpha, duration);
}

Tween Tween::FillAmount(std::function<float()> getter, std::function<void(float)> setter,
                        float endAmount, float duration) {
    return Float(std::move(getter), Clamped01(std::move(setter)), endAmount, duration);
}

Tween Tween::AnchoredPosition(RectTransform& transform, Vector2 endValue, float duration) {
    // The lambdas hold a plain reference, so the link is what ends the tween before it renders
    // again once the object is gone.
    return Vector([&transform] { return transform.AnchoredPosition(); },
                  [&transform](Vector2 position) { transform.SetAnchoredPosition(position); },
                  endValue, duration)
        .SetLink(transform.Object().Watch());
}

Tween Tween::AnchoredPositionX(RectTransform& transform, float endX, float duration) {
    return Float([&transform] { return transform.AnchoredPosition().x; },
                 [&transform](float x) {
                     // The other axis is read at each write, so an X and a Y tween can run on one
                     // transform without undoing each other.
                     transform.SetAnchoredPosition({x, transform.AnchoredPosition().y});
                 },
                 endX, duration)
        .SetLink(transform.Object().Watch());
}

Tween Tween::AnchoredPositionY(RectTransform& transform, float endY, float duration) {
    return Float([&transform] { return transform.AnchoredPosition().y; },
                 [&transform](float y) {
                     transform.SetAnchoredPosition({transform.AnchoredPosition().x, y});
                 },
                 endY, duration)
        .SetLink(transform.Object().Watch());
}

Tween& Tween::SetEase(Ease ease) {
    if (_node) {
        // The cast relies on the factories here giving a Tween no node type other than
        // ValueTweenNode.
        static_cast<ValueTweenNode&>(*_node).SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (_node) {
        static_cast<ValueTweenNode&>(*_node).SetEase(std::move(curve));
    }
    return *this;
}

}  // namespace engine
