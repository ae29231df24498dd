#pragma once
// Settings asset of a fading page view: the show and the hide fade of its canvas group.

#include "app/framework/AlphaAnimationParameters.h"

namespace catalogue {

struct CanvasGroupAnimationParametes {
    AlphaAnimationParameters showAnimationParameters;
    AlphaAnimationParameters hideAnimationParameters;

    const AlphaAnimationParameters& ShowAnimationParameters() const {
        return showAnimationParameters;
    }
    const AlphaAnimationParameters& HideAnimationParameters() const {
        return hideAnimationParameters;
    }
};

}  // namespace catalogue
