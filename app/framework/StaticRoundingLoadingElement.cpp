#include "app/framework/StaticRoundingLoadingElement.h"

#include "engine/tween/Tween.h"

namespace catalogue {

void StaticRoundingLoadingElement::Start() {
    RoundingLoadingElement::Start();
    engine::Image* target = image.Get();
    if (target == nullptr) {
        return;
    }
    // Up over fillSpeed, back down over fillSpeed, again and again.
    _swingAnimation = engine::Tween::FillAmount(*target, maxFillAmount, fillSpeed)
                          .SetLoops(-1, engine::LoopType::Yoyo);
}

void StaticRoundingLoadingElement::OnDestroy() {
    _swingAnimation.Kill();
    RoundingLoadingElement::OnDestroy();
}

}  // namespace catalogue
