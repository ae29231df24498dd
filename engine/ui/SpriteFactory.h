#pragma once
// Procedural white sprites for the flat look; an image's colour tints them. Edges are antialiased
// over about one texel. Equal requests share one cached sprite. Main thread only.

#include <memory>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteFactory {
public:
    // A rounded square with corners of `radius` texels and nine-slice borders of the same size, so
    // a sliced image stretches it to any rectangle (scale the border for other corner radii).
    static std::shared_ptr<Sprite> RoundedRect(int radius);
    // A filled disc `diameter` texels across.
    static std::shared_ptr<Sprite> Circle(int diameter);
    // A ring `diameter` texels across whose band is `thickness` texels wide, for spinners.
    static std::shared_ptr<Sprite> Ring(int diameter, int thickness);
};

}  // namespace engine
