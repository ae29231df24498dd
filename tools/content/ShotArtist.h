#pragma once
// Paints one picture of an add-on's subject: its voxel model seen from one of four sides, framed
// wide or close, at a time of day, over the sky (or the sea) in the add-on's palette. The shot
// number picks side, framing, time and model variant, so a gallery's pictures differ; the same
// inputs always give the same pixels.

#include <cstdint>
#include <string_view>

#include "tools/content/Palette.h"
#include "tools/content/PixelCanvas.h"
#include "tools/content/Subject.h"

namespace content {

class ShotArtist {
public:
    // shot 0 is the card's preview, 1.. the gallery's pictures in order.
    static void Paint(PixelCanvas& canvas, const Palette& mood, const Subject& subject, int shot,
                      std::uint64_t seed);
};

}  // namespace content
