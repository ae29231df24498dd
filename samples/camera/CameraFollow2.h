#pragma once
// A follow camera (see SmoothFollow), smoothSpeed 0.125f unless set. Main thread only.

#include "samples/camera/SmoothFollow.h"

namespace samples {

class CameraFollow2 : public SmoothFollow {
public:
    CameraFollow2() : SmoothFollow(0.125f) {}
};

}  // namespace samples
