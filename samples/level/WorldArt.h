#pragma once
// Builds the pictures of world objects from flat shapes, in world units: rounded boxes, discs
// and diamonds as images on their own objects. Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace samples {

class WorldArt {
public:
    // An object at `centre` (in the parent's space) with a rectangle of `size`, no picture.
    static engine::GameObject& Place(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 centre, engine::Vector2 size);
    // A box of `size` centred at `centre`, corners rounded by `radius`.
    static engine::Image& Box(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 centre, engine::Vector2 size, engine::Color color,
                              float radius = 0.0f);
    static engine::Image& Disc(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 centre, float diameter, engine::Color color);
    // A square of side `size` turned by 45 degrees.
    static engine::Image& Diamond(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 centre, float size, engine::Color color);
};

}  // namespace samples
