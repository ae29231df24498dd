/*
 * With the start at 0, the camera at 10 and a factor of 0.5, the layer sits at 5; a factor of 0
 * leaves it still.
 */
#include "samples/interaction/ParallaxBackground1.h"

namespace samples {

void ParallaxBackground1::LateUpdate() {
    if (engine::GameObject* camera = cameraObject.Get()) {
        const engine::Vector2 cameraPosition = camera->Transform().Position();
        Transform().SetPosition(_start + (cameraPosition - _start) * parallaxFactor);
    }
}

}  // namespace samples
