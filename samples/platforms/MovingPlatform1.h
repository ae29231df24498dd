#pragma once
// A platform moving through waypoints (see WaypointMover), at 3 units a second unless set.

#include "samples/platforms/WaypointMover.h"

namespace samples {

class MovingPlatform1 : public WaypointMover {
public:
    MovingPlatform1() : WaypointMover(3.0f) {}
};

}  // namespace samples
