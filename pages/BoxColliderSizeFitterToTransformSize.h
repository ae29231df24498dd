#pragma once
// Gives the box collider on its object the size of its rectangle, once before the first frame.
// Main thread only.

#include "engine/core/Component.h"

namespace catalogue {

class BoxColliderSizeFitterToTransformSize : public engine::Component {
protected:
    void Start() override;
};

}  // namespace catalogue
