/*
 * Maps the asset's positions onto the width read in Initialize, then leaves the tweening and the
 * duration arithmetic to SimplePageAnimator's static helpers. Initialize has to run before any
 * move, since until then the width is zero and on screen and off screen coincide in x.
 */
#include "app/framework/ScreenPageAnimator.h"

#include "app/framework/SimplePageAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace catalogue {

void ScreenPageAnimator::Initialize() {
    BasePageAnimator::Initialize();
    _screenWidth = engine::Canvas::ScreenSize().x;
    Object().Transform().SetAnchoredPosition({-_screenWidth, 0.0f});
}

void ScreenPageAnimator::Show() {
    BasePageAnimator::Show();
    StartAnimation(animations.ShowAnimationParameters());
}

void ScreenPageAnimator::ShowInPlace() {
    const engine::Vector2 end = animations.ShowAnimationParameters().AnimationEndPosition();
    // Puts the view at its destination before Show, so a move that ends on screen has no distance
    // left and gets a duration of zero.
    Object().Transform().SetAnchoredPosition({end.x != 0.0f ? -_screenWidth : 0.0f, end.y});
    Show();
}

void ScreenPageAnimator::Hide() {
    BasePageAnimator::Hide();
    StartAnimation(animations.HideAnimationParameters());
}

void ScreenPageAnimator::StartAnimation(const PositionAnimationParameters& parameters) {
    const float targetX = parameters.AnimationEndPosition().x != 0.0f ? -_screenWidth : 0.0f;
    SimplePageAnimator::AppendMove(NowAnimation(), Object().Transform(),
                                   {targetX, parameters.AnimationEndPosition().y},
                                   GetDuration(parameters), parameters);
}

float ScreenPageAnimator::GetDuration(const PositionAnimationParameters& parameters) const {
    // With a width of 1000, a 0.3 s move from off screen to (0, 0) that starts at x -250 lasts 0.3
    // * 250 / 1000 = 0.075 s.
    return SimplePageAnimator::RemainingDuration(
        parameters.Duration(), OnScreenOrOff(parameters.AnimationStartPosition()),
        OnScreenOrOff(parameters.AnimationEndPosition()), Object().Transform().AnchoredPosition());
}

engine::Vector2 ScreenPageAnimator::OnScreenOrOff(engine::Vector2 assetPosition) const {
    if (assetPosition.x != 0.0f) {
        return {-_screenWidth, 0.0f};
    }
    return {0.0f, assetPosition.y};
}

}  // namespace catalogue
