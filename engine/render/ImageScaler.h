#pragma once
// Resamples a region of a straight-alpha RGBA8 picture to another size: each output pixel averages
// the source texels its area covers when shrinking, and interpolates between the nearest texel
// centres when enlarging. Colours are weighted by alpha, so transparent texels do not darken
// edges, and nothing outside the region is read, so a sprite sheet's neighbours never bleed in.
// Pure function.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class ImageScaler {
public:
    // `region` in texels, y down from the top row; it is clamped to the picture. Returns
    // `width` x `height` RGBA8 pixels, top row first; empty when either size is not positive or
    // the region is empty.
    static std::vector<std::uint8_t> Scale(const Texture& picture, Rect region, int width,
                                           int height);
};

}  // namespace engine
