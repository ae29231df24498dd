#pragma once
// Paints the pictures of the shipped test-ad creatives: for each advertiser a square ad picture
// (marked "TEST AD") and a rounded app icon, and the small ad-choices badge. Everything is drawn
// from fixed numbers, so every run paints the same pixels.

#include <string>
#include <vector>

#include "tools/ads/AdPicture.h"

namespace adcreatives {

enum class Motif { Blocks, SkyIsland, Pet };

struct CreativeArt {
    std::string id;
    Motif motif;
    engine::Color light;
    engine::Color dark;
};

// The three advertisers of the test creatives, in the order of ads/test-creatives.json.
const std::vector<CreativeArt>& Creatives();

AdPicture PaintAdPicture(const CreativeArt& art, int size);
AdPicture PaintIcon(const CreativeArt& art, int size);
AdPicture PaintAdChoices(int size);

}  // namespace adcreatives
