#pragma once
// A follow camera (see SmoothFollow), smoothSpeed 0.2f unless set. Main thread only.

#include "samples/camera/SmoothFollow.h"

namespace samples {

class CameraController1 : public SmoothFollow {
public:
    CameraController1() : SmoothFollow(0.2f) {}
};

}  // namespace samples
