#pragma once
// Resamples a region of a straight-alpha RGBA8 picture to another size: each output pixel averages
// the source texels its area covers when shrinking, and interpolates between the nearest texel
// centres when enlarging. Colours are weighted by alpha, so transparent texels do not darken
// edges, and nothing outside the region is read, so a sprite sheet's neighbours never bleed in.
// Sizes are bounded: an output side over MostSide, or more than MostPixels in the output or in the
// intermediate pass (the region's rows at the output width), is refused before anything is
// allocated. Pure function.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class ImageScaler {
public:
    static constexpr int MostSide = 8192;
    static constexpr std::int64_t MostPixels = std::int64_t{8192} * 4096;

    // Whether an output of `width` x `height` pixels is within the bounds.
    static bool Fits(int width, int height);
    // Whether scaling `region` of `picture` to that size is, the intermediate pass included.
    static bool Fits(const Texture& picture, Rect region, int width, int height);

    // `region` in texels, y down from the top row; it is clamped to the picture. Returns
    // `width` x `height` RGBA8 pixels, top row first; empty when either size is not positive or
    // the region is empty, and when the sizes are out of bounds.
    static std::vector<std::uint8_t> Scale(const Texture& picture, Rect region, int width,
                                           int height);
};

}  // namespace engine
