/*
 * Plays the show and hide records as a pair of tweens, one for x and one for y, on the base
 * animator's current sequence. The duration is worked out from where the view stands when the move
 * starts, which lets a hide take over from a half-finished show. AppendMove and RemainingDuration
 * are static and hold no state, so ScreenPageAnimator uses them with its own positions.
 */
#include "app/framework/SimplePageAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace catalogue {
namespace {

engine::Tween EasedBy(engine::Tween tween, const engine::AnimationCurve& curve) {
    // A curve left without keys would hold the start value; such a move runs linearly instead.
    if (!curve.Keys().empty()) {
        tween.SetEase(curve);
    }
    return tween;
}

}  // namespace

void SimplePageAnimator::Initialize() {
    BasePageAnimator::Initialize();
    Object().Transform().SetAnchoredPosition(
        animations.ShowAnimationParameters().AnimationStartPosition());
}

void SimplePageAnimator::Show() {
    BasePageAnimator::Show();
    StartAnimation(animations.ShowAnimationParameters());
}

void SimplePageAnimator::ShowInPlace() {
    // Jumps to the end position first, so the Show that follows finds no distance left and
    // computes a zero duration, while still going through the normal show path.
    Object().Transform().SetAnchoredPosition(
        animations.ShowAnimationParameters().AnimationEndPosition());
    Show();
}

void SimplePageAnimator::Hide() {
    BasePageAnimator::Hide();
    StartAnimation(animations.HideAnimationParameters());
}

void SimplePageAnimator::StartAnimation(const PositionAnimationParameters& parameters) {
    AppendMove(NowAnimation(), Object().Transform(), parameters.AnimationEndPosition(),
               GetDuration(parameters), parameters);
}

float SimplePageAnimator::GetDuration(const PositionAnimationParameters& parameters) const {
    return RemainingDuration(parameters.Duration(), parameters.AnimationStartPosition(),
                             parameters.AnimationEndPosition(),
                             Object().Transform().AnchoredPosition());
}

void SimplePageAnimator::AppendMove(engine::Sequence& sequence, engine::RectTransform& transform,
                                    engine::Vector2 target, float duration,
                                    const PositionAnimationParameters& curves) {
    // Append places the x tween at the sequence's end, while the y tween below is inserted at time
    // zero. The two start together only if the sequence is empty when this is called.
    sequence.Append(EasedBy(engine::Tween::AnchoredPositionX(transform, target.x, duration),
                            curves.AnimationXPositionCurve()));
    sequence.Insert(0.0f, EasedBy(engine::Tween::AnchoredPositionY(transform, target.y, duration),
                                  curves.AnimationYPositionCurve()));
}

float SimplePageAnimator::RemainingDuration(float duration, engine::Vector2 start,
                                            engine::Vector2 end, engine::Vector2 current) {
    const float full = engine::Vector2::Distance(end, start);
    // Guards the division below: without a nominal distance there is no ratio to scale by.
    if (full == 0.0f) {
        return 0.0f;
    }
    // For a 0.3 s move from (1000, 0) to (0, 0) that starts at (400, 0), this gives 0.3 * 400 /
    // 1000 = 0.12 s. The ratio is not capped, so a view further from the end than the nominal
    // start takes longer than the full duration.
    return duration * engine::Vector2::Distance(end, current) / full;
}

}  // namespace catalogue
