/*
 * Pins down the exact bytes ImageScaler gives for tiny pictures when copying, shrinking and
 * enlarging, and the requests it turns down. Scale returns packed four-byte pixels, row after row,
 * and answers an empty or oversized request with an empty vector. Fits tells beforehand whether a
 * size is within the bounds, and the last test holds the two to the same answer.
 */
#include "engine/render/ImageScaler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

using Pixels = std::vector<std::uint8_t>;

Texture Picture(int width, int height, Pixels pixels) {
    return Texture(width, height, std::move(pixels), "picture");
}

TEST(ImageScaler, SameSizeIsAnExactCopy) {
    const Pixels pixels = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 1, 2, 3, 255};
    const Texture picture = Picture(2, 2, pixels);
    EXPECT_EQ(ImageScaler::Scale(picture, {0, 0, 2, 2}, 2, 2), pixels);
}

TEST(ImageScaler, ShrinkingAveragesTheCoveredTexels) {
    const Texture picture =
        Picture(2, 2, {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 100, 0, 200, 255});
    // Each channel is averaged alone: red (0 + 100 + 200 + 100) / 4 = 100, green 300 / 4 = 75,
    // blue 500 / 4 = 125.
    EXPECT_EQ(ImageScaler::Scale(picture, {0, 0, 2, 2}, 1, 1), (Pixels{100, 75, 125, 255}));
}

TEST(ImageScaler, ColoursAreWeightedByAlpha) {
    // Opaque red beside clear green: the average is half-transparent red, not a muddy brown.
    const Texture picture = Picture(2, 1, {255, 0, 0, 255, 0, 255, 0, 0});
    // Alpha is 255 / 2 = 127.5, rounded up to 128. The green texel has weight 0, so red stays at
    // 255.
    EXPECT_EQ(ImageScaler::Scale(picture, {0, 0, 2, 1}, 1, 1), (Pixels{255, 0, 0, 128}));
}

TEST(ImageScaler, EnlargingInterpolatesBetweenTexelCentres) {
    const Texture picture = Picture(2, 1, {0, 0, 0, 255, 200, 200, 200, 255});
    const Pixels scaled = ImageScaler::Scale(picture, {0, 0, 2, 1}, 4, 1);
    ASSERT_EQ(scaled.size(), 16u);
    EXPECT_EQ(scaled[0], 0) << "the edge keeps the edge texel";
    // Output centres fall at -0.25, 0.25, 0.75 and 1.25 between texel centres 0 and 1. The outer
    // two are held at the edge texels; the inner two give 200 * 0.25 = 50 and 200 * 0.75 = 150.
    EXPECT_EQ(scaled[4], 50);
    EXPECT_EQ(scaled[8], 150);
    EXPECT_EQ(scaled[12], 200);
}

TEST(ImageScaler, NothingOutsideTheRegionBleedsIn) {
    // Two texels of one colour, two of another; only the first pair is the region.
    const Texture picture =
        Picture(4, 1, {50, 50, 50, 255, 50, 50, 50, 255, 250, 0, 0, 255, 250, 0, 0, 255});
    const Pixels scaled = ImageScaler::Scale(picture, {0, 0, 2, 1}, 7, 3);
    for (std::size_t at = 0; at < scaled.size(); at += 4) {
        ASSERT_EQ(scaled[at], 50);
        ASSERT_EQ(scaled[at + 1], 50);
    }
}

TEST(ImageScaler, NothingForAnEmptyRegionOrSize) {
    const Texture picture = Picture(2, 1, Pixels(8, 255));
    EXPECT_TRUE(ImageScaler::Scale(picture, {0, 0, 0, 1}, 4, 4).empty());
    // This region starts at x 5, wholly outside a picture 2 texels wide.
    EXPECT_TRUE(ImageScaler::Scale(picture, {5, 0, 2, 1}, 4, 4).empty());
    EXPECT_TRUE(ImageScaler::Scale(picture, {0, 0, 2, 1}, 0, 4).empty());
}

TEST(ImageScaler, SizesBeyondTheBoundsAreRefusedBeforeScaling) {
    const Texture strip = Picture(1, 16000, Pixels(16000 * 4, 255));
    struct Case {
        const char* what;
        Rect region;
        int width;
        int height;
    };
    // The last case ends as only 8192x1, but narrowing the rows comes second: the pass before it
    // would hold 8192 * 16000 = 131072000 pixels.
    for (const Case& refused : {
             Case{"a strip fitted to a card", {0, 0, 1, 16000}, 320, 5'120'000},
             Case{"a side over the limit", {0, 0, 1, 16}, ImageScaler::MostSide + 1, 1},
             Case{"an area over the limit", {0, 0, 1, 16}, ImageScaler::MostSide, 4097},
             Case{"an intermediate pass over the limit", {0, 0, 1, 16000}, 8192, 1},
         }) {
        EXPECT_FALSE(ImageScaler::Fits(strip, refused.region, refused.width, refused.height))
            << refused.what;
        EXPECT_TRUE(
            ImageScaler::Scale(strip, refused.region, refused.width, refused.height).empty())
            << refused.what;
    }
    EXPECT_TRUE(ImageScaler::Fits(strip, {0, 0, 1, 16}, ImageScaler::MostSide, 4096));
    EXPECT_EQ(ImageScaler::Scale(strip, {0, 0, 1, 16000}, 320, 10).size(), 320u * 10 * 4);
}

}  // namespace
}  // namespace engine
