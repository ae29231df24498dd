#pragma once
// Settings asset of a moving page view: the show and the hide move of its rectangle.

#include "app/framework/PositionAnimationParameters.h"

namespace catalogue {

struct AnchoredPositionAnimationParameters {
    PositionAnimationParameters showAnimationParameters;
    PositionAnimationParameters hideAnimationParameters;

    const PositionAnimationParameters& ShowAnimationParameters() const {
        return showAnimationParameters;
    }
    const PositionAnimationParameters& HideAnimationParameters() const {
        return hideAnimationParameters;
    }
};

}  // namespace catalogue
