#pragma once
// Clips everything below its object to the object's rectangle, for drawing and for touches.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
