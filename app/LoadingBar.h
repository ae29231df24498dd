#pragma once
// The start loading page's progress bar: shows a whole percentage on the slider on its object.

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Slider;
}

namespace catalogue {

class LoadingBar : public engine::Component {
public:
    // Scene data; the bar jumps to each new value, so nothing reads it.
    engine::AnimationCurve animationChangeCurve;

    // `percentage` 0..100 becomes the slider value percentage / 100.
    void UpdateLoadingBar(int percentage);
    void ToBaseValue();

protected:
    void Awake() override;

private:
    engine::Slider* _loadingBar = nullptr;
};

}  // namespace catalogue
