/*
 * Moves the camera a fixed fraction of the remaining gap each frame, and leaves it in place
 * without a target.
 */
#include "samples/camera/SmoothFollow.h"

#include <algorithm>

namespace samples {

void SmoothFollow::LateUpdate() {
    engine::GameObject* followed = target.Get();
    if (!followed) {
        return;
    }
    const engine::Vector3 position = Transform().Position3();
    const engine::Vector3 wanted = followed->Transform().Position3() + offset;
    const float factor = std::clamp(smoothSpeed, 0.0f, 1.0f);
    // With a factor of 0.125 a gap of 8 shrinks to 7, then to 6.125; a factor of 1 closes it at
    // once.
    Transform().SetPosition3(position + (wanted - position) * factor);
}

}  // namespace samples
