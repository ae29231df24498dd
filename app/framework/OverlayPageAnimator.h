#pragma once
// Fades a page view in and out through the canvas group on the view's object. Each fade resumes
// from the current alpha and lasts the part of the asset's duration that is still to go, so a fade
// that cuts another short does not jump. Main thread only.

#include "app/framework/BasePageAnimator.h"
#include "app/framework/CanvasGroupAnimationParametes.h"

namespace engine {
class CanvasGroup;
}

namespace catalogue {

class OverlayPageAnimator : public BasePageAnimator {
public:
    CanvasGroupAnimationParametes animations;

    // Sets the alpha to the show fade's start. A view without a canvas group is logged as an error
    // and its transitions then end on the next tween update without fading anything.
    void Initialize() override;
    void Show() override;
    void Hide() override;

    // Adds the fade towards the parameters' end alpha to the running transition.
    void StartAnimation(const AlphaAnimationParameters& parameters);
    // The full duration scaled by the alpha still to go; 0 when the record's start equals its end.
    float GetDuration(const AlphaAnimationParameters& parameters) const;

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace catalogue
