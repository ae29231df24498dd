/*
 * Checks how added rectangles become the list of areas to redraw. DirtyRegion rounds each one out
 * to 32-pixel tiles, cuts it to the target and returns merged rectangles. Reset gives the size and
 * empties the region, so it comes before any adding. A table covers the rounding and merging
 * rules, and a random test checks coverage pixel by pixel.
 */
#include "engine/render/DirtyRegion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct RegionCase {
    std::string name;
    std::vector<PixelRect> added;
    std::vector<PixelRect> expected;  // 100 x 70 target, tiles of 32
};

class DirtyRegionRects : public testing::TestWithParam<RegionCase> {};

TEST_P(DirtyRegionRects, RoundsOutToTilesAndMergesRows) {
    DirtyRegion region;
    region.Reset(100, 70);
    for (const PixelRect& rect : GetParam().added) {
        region.Add(rect);
    }
    EXPECT_EQ(region.Rects(), GetParam().expected);
    EXPECT_EQ(region.IsEmpty(), GetParam().expected.empty());
}

// In "EdgeTilesStopAtTheTarget" the rectangle starts in the tile at (64, 32) and runs past the
// target, so the result ends at 100 x 70 and measures 36 x 38. A rectangle starting at x = 100 is
// already outside, as the right edge is exclusive. The L shape stays in two parts because its rows
// differ in width.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyRegionRects,
    testing::Values(
        RegionCase{"Nothing", {}, {}},
        RegionCase{"SmallRectTakesItsTile", {{5, 5, 2, 2}}, {{0, 0, 32, 32}}},
        RegionCase{"RectAcrossTileCorners", {{30, 30, 4, 4}}, {{0, 0, 64, 64}}},
        RegionCase{"SameColumnsMergeDown", {{0, 0, 10, 10}, {0, 40, 10, 10}}, {{0, 0, 32, 64}}},
        RegionCase{
            "LShapeGivesTwo", {{0, 0, 64, 32}, {0, 32, 32, 32}}, {{0, 0, 64, 32}, {0, 32, 32, 32}}},
        RegionCase{"EdgeTilesStopAtTheTarget", {{90, 60, 20, 20}}, {{64, 32, 36, 38}}},
        RegionCase{"OutsideIsIgnored", {{-50, -50, 40, 40}, {100, 0, 5, 5}}, {}},
        RegionCase{"EmptyRectIsIgnored", {{10, 10, 0, 5}}, {}}),
    testsupport::ByName());

TEST(DirtyRegion, AllIsTheWholeTarget) {
    DirtyRegion region;
    region.Reset(100, 70);
    region.AddAll();
    EXPECT_TRUE(region.IsAll());
    EXPECT_EQ(region.Rects(), (std::vector<PixelRect>{{0, 0, 100, 70}}));
    // Reset must also clear the mark left by AddAll, or each later frame would be redrawn whole.
    region.Reset(100, 70);
    EXPECT_TRUE(region.IsEmpty());
}

// However rectangles fall, the result covers each of them and never covers a pixel twice.
TEST(DirtyRegion, RectsAreDisjointAndCoverEverythingAdded) {
    // The fixed seed repeats the same rectangles on each run, so the round number in a failure is
    // enough to find it again.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        DirtyRegion region;
        region.Reset(200, 150);
        std::vector<PixelRect> added;
        const int count = std::uniform_int_distribution<int>(1, 8)(random);
        for (int i = 0; i < count; ++i) {
            // The range passes the target's edges on purpose, so some rectangles are cut and some
            // may miss it altogether.
            std::uniform_int_distribution<int> coordinate(-20, 210);
            std::uniform_int_distribution<int> size(1, 90);
            added.push_back({coordinate(random), coordinate(random), size(random), size(random)});
            region.Add(added.back());
        }
        // One counter per pixel, row by row: pixel (3, 2) is at 2 * 200 + 3 = 403. This relies on
        // the returned rectangles staying inside the target.
        std::vector<int> cover(200 * 150, 0);
        for (const PixelRect& rect : region.Rects()) {
            for (int y = rect.y; y < rect.Bottom(); ++y) {
                for (int x = rect.x; x < rect.Right(); ++x) {
                    ++cover[y * 200 + x];
                }
            }
        }
        for (const PixelRect& rect : added) {
            // Only the part inside the target can be asked for. Outside it there are no counters.
            const PixelRect inside = PixelRect::Intersection(rect, {0, 0, 200, 150});
            for (int y = inside.y; y < inside.Bottom(); ++y) {
                for (int x = inside.x; x < inside.Right(); ++x) {
                    ASSERT_GE(cover[y * 200 + x], 1) << "round " << round;
                }
            }
        }
        // A count of 2 would mean two returned rectangles overlap and the pixel is drawn twice.
        for (int value : cover) {
            ASSERT_LE(value, 1) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace engine
