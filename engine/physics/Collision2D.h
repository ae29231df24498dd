#pragma once
// One solid contact as a listener sees it: its own shape, the other shape, and the contact normal
// pointing from the other shape towards its own (up when it stands on the other).

#include "engine/core/Math.h"

namespace engine {

class Shape2D;

struct Collision2D {
    Shape2D& own;
    Shape2D& other;
    Vector2 normal;
};

}  // namespace engine
