#pragma once
// Slides a page view in and out across the screen's width. Of an asset position's x only whether
// it is zero counts: a non-zero x means one screen width off to the left, a zero x on screen; y
// comes from the asset (the length of a move counts an off-screen position as (-width, 0)). Like
// the other animators it resumes from the current position and shortens the move in proportion.
// Main thread only.

#include "app/framework/AnchoredPositionAnimationParameters.h"
#include "app/framework/BasePageAnimator.h"
#include "engine/core/Math.h"

namespace catalogue {

class ScreenPageAnimator : public BasePageAnimator {
public:
    AnchoredPositionAnimationParameters animations;

    // Reads the screen width once and places the view one width off to the left.
    void Initialize() override;
    void Show() override;
    void Hide() override;
    void ShowInPlace() override;

    void StartAnimation(const PositionAnimationParameters& parameters);
    float GetDuration(const PositionAnimationParameters& parameters) const;

private:
    engine::Vector2 OnScreenOrOff(engine::Vector2 assetPosition) const;

    float _screenWidth = 0.0f;
};

}  // namespace catalogue
