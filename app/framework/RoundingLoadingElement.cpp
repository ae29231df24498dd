/*
 * Turns the image a little on every update and tweens its fill on request. One handle holds the
 * progress tween, and each new fill, reset or destruction kills it first, so two progress tweens
 * never compete for the image.
 */
#include "app/framework/RoundingLoadingElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace catalogue {

void RoundingLoadingElement::ToBaseState() {
    _progressAnimation.Kill();
    if (engine::Image* target = image.Get()) {
        target->SetFillAmount(minFillAmount);
    }
}

void RoundingLoadingElement::UpdateProgress(float value) {
    engine::Image* target = image.Get();
    if (target == nullptr) {
        return;
    }
    _progressAnimation.Kill();
    // Raises small values only: 0 becomes 0.05 with the default minimum, while 0.6 passes
    // unchanged.
    _progressAnimation =
        engine::Tween::FillAmount(*target, std::max(value, minFillAmount), fillSpeed);
}

void RoundingLoadingElement::Start() {
    if (!image) {
        engine::Log::Error("spinner '" + Object().Name() + "' has no image to turn");
    }
    ToBaseState();
}

void RoundingLoadingElement::Update() {
    if (engine::Image* target = image.Get()) {
        target->Transform().Rotate(roundingSpeed / 60.0f);
    }
}

void RoundingLoadingElement::OnDestroy() {
    _progressAnimation.Kill();
}

}  // namespace catalogue
