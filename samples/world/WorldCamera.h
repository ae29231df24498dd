#pragma once
// The camera of a world drawn by a WorldView: its object's position is the centre of the view,
// and viewWidth world units fit across the view. Main thread only.

#include "engine/core/Component.h"

namespace samples {

class WorldCamera : public engine::Component {
public:
    // Scene data; at least 0.1.
    float viewWidth = 16.0f;
};

}  // namespace samples
