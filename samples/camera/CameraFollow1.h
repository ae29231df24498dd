#pragma once
// A follow camera (see SmoothFollow), smoothSpeed 0.125 unless set, that can take the "Player"
// object as its target again. Main thread only.

#include "samples/camera/SmoothFollow.h"

namespace samples {

class CameraFollow1 : public SmoothFollow {
public:
    CameraFollow1() : SmoothFollow(0.125f) {}

    // The target becomes the "Player" object (none when there is none).
    void ResetTarget();
};

}  // namespace samples
