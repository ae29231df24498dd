#pragma once
// A background layer that follows the camera by a fraction: every frame after the updates its
// position = start + (camera - start) x parallaxFactor, in x and y. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace samples {

class ParallaxBackground1 : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::GameObject> cameraObject;
    float parallaxFactor = 0.5f;

protected:
    void Start() override { _start = Transform().Position(); }
    void LateUpdate() override;

private:
    engine::Vector2 _start;
};

}  // namespace samples
