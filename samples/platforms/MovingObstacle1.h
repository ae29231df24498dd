#pragma once
// An obstacle moving through waypoints (see WaypointMover), at 2 units a second unless set.

#include "samples/platforms/WaypointMover.h"

namespace samples {

class MovingObstacle1 : public WaypointMover {
public:
    MovingObstacle1() : WaypointMover(2.0f) {}
};

}  // namespace samples
