#pragma once
// Paints a pack icon: a small block arrangement in the add-on's palette on a sky gradient.

#include <cstdint>

#include "tools/content/Palette.h"
#include "tools/content/PixelCanvas.h"

namespace content {

class PackIconArtist {
public:
    // Square canvases read best; the blocks fill most of the smaller side.
    static void Paint(PixelCanvas& canvas, const Palette& palette, std::uint64_t seed);
};

}  // namespace content
