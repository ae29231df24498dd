/*
 * Builds the alpha fades for a page's show and hide transitions. Initialize finds the canvas group
 * and must run before Show or Hide, since without a group no fade is added. Show and Hide let the
 * base class act first, then append a fade to the transition it provides.
 */
#include "app/framework/OverlayPageAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace catalogue {

void OverlayPageAnimator::Initialize() {
    BasePageAnimator::Initialize();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (_canvasGroup == nullptr) {
        engine::Log::Error("OverlayPageAnimator on '" + Object().Name() +
                           "': the object has no CanvasGroup to fade");
        return;
    }
    _canvasGroup->SetAlpha(animations.ShowAnimationParameters().AnimationStartAlpha());
}

void OverlayPageAnimator::Show() {
    BasePageAnimator::Show();
    StartAnimation(animations.ShowAnimationParameters());
}

void OverlayPageAnimator::Hide() {
    BasePageAnimator::Hide();
    StartAnimation(animations.HideAnimationParameters());
}

void OverlayPageAnimator::StartAnimation(const AlphaAnimationParameters& parameters) {
    if (_canvasGroup == nullptr) {
        return;
    }
    // Only the end alpha is passed on; the record's start alpha serves Initialize and the duration
    // calculation.
    engine::Tween fade = engine::Tween::Alpha(*_canvasGroup, parameters.AnimationEndAlpha(),
                                              GetDuration(parameters));
    // A curve left without keys would hold the start value; such a fade runs linearly instead.
    if (!parameters.AnimationAlphaCurve().Keys().empty()) {
        fade.SetEase(parameters.AnimationAlphaCurve());
    }
    NowAnimation().Append(fade);
}

// Keeps the fade's speed constant. A 0.2 second fade from 1 to 0 that begins at alpha 0.25 has a
// quarter left and lasts 0.05 seconds.
float OverlayPageAnimator::GetDuration(const AlphaAnimationParameters& parameters) const {
    const float full = std::abs(parameters.AnimationEndAlpha() - parameters.AnimationStartAlpha());
    if (_canvasGroup == nullptr || full == 0.0f) {
        return 0.0f;
    }
    const float remaining = std::abs(parameters.AnimationEndAlpha() - _canvasGroup->Alpha());
    return parameters.Duration() * remaining / full;
}

}  // namespace catalogue
