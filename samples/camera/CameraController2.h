#pragma once
// A follow camera (see SmoothFollow), smoothSpeed 0.125f unless set. Main thread only.

#include "samples/camera/SmoothFollow.h"

namespace samples {

class CameraController2 : public SmoothFollow {
public:
    CameraController2() : SmoothFollow(0.125f) {}
};

}  // namespace samples
