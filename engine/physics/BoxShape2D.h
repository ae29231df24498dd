#pragma once
// An axis-aligned physics box (rotation is not taken into account). Main thread only.

#include "engine/physics/Shape2D.h"

namespace engine {

class BoxShape2D : public Shape2D {
public:
    // In the object's local units; 1 x 1 unless set.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    WorldShape InWorld() const override;

private:
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
