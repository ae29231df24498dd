#pragma once
// A spinner whose fill swings between the minimum and maxFillAmount for as long as it exists, also
// while hidden; it turns like its base. Main thread only.

#include "app/framework/RoundingLoadingElement.h"

namespace catalogue {

class StaticRoundingLoadingElement : public RoundingLoadingElement {
public:
    // Scene data.
    float maxFillAmount = 0.8f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::TweenHandle _swingAnimation;
};

}  // namespace catalogue
