#pragma once
// A spinner: a radially filled image (UiFactory::RadialProgress gives the ring look) that turns a
// fixed angle every frame, so its speed follows the frame rate and ignores the time scale. Its fill
// shows progress. The fields are scene data and must be set before the first frame.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace catalogue {

class RoundingLoadingElement : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::Image> image;
    float roundingSpeed = 60.0f;  // degrees per 60 frames
    float fillSpeed = 0.5f;       // seconds per fill animation
    float minFillAmount = 0.05f;

    // Fill back to the minimum at once, ending a running UpdateProgress animation.
    void ToBaseState();
    // Animates the fill, linearly over fillSpeed, to `value` but not below the minimum.
    void UpdateProgress(float value);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::TweenHandle _progressAnimation;
};

}  // namespace catalogue
