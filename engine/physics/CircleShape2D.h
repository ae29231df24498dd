#pragma once
// A physics circle; an unevenly scaled object scales it by the larger factor. Main thread only.

#include "engine/physics/Shape2D.h"

namespace engine {

class CircleShape2D : public Shape2D {
public:
    // In the object's local units; 0.5 unless set.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    WorldShape InWorld() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
