#pragma once
// Paints one add-on picture: a sky with a square sun or moon, blocky clouds, stepped mountain
// ridges fading into the haze and a floating block island in front. The same palette and
// seed always give the same picture; the layout scales with the canvas height.

#include <cstdint>

#include "tools/content/Palette.h"
#include "tools/content/PixelCanvas.h"
#include "tools/content/SeededRandom.h"

namespace content {

class SceneArtist {
public:
    static void Paint(PixelCanvas& canvas, const Palette& palette, std::uint64_t seed);
    // The parts behind and over the island, for other painters: the sky with its sun or moon,
    // stars at night, clouds and ridges; and the darkened corners.
    static void PaintBackdrop(PixelCanvas& canvas, const Palette& palette, SeededRandom& random);
    static void PaintVignette(PixelCanvas& canvas);
};

}  // namespace content
