/*
 * Compares the primitives of two frames and checks which tiles are marked for redrawing.
 * ChangeFinder pairs up primitives that are equal and in the same relative order, and adds the
 * places of the unpaired ones to a DirtyRegion, which rounds them out to tiles. Each case gives
 * both frames and the exact rectangles expected.
 */
#include "engine/render/ChangeFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// Primitives in a 320 x 320 target; each case names the tiles (32 px) that must be redrawn.
struct ChangeCase {
    std::string name;
    // Listed in drawing order, which counts as part of the picture: the later of two overlapping
    // primitives ends up on top.
    std::vector<PrimitiveSignature> before;
    std::vector<PrimitiveSignature> now;
    std::vector<PixelRect> dirty;
};

constexpr PixelRect A{0, 0, 20, 20};      // tile (0, 0)
constexpr PixelRect B{100, 100, 20, 20};  // tile (3, 3)
constexpr PixelRect C{200, 0, 20, 20};    // tile (6, 0)

class ChangeFinderTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeFinderTest, MarksWhatAFullRedrawWouldDrawDifferently) {
    DirtyRegion dirty;
    // The region needs the target's size before changes are added, since it decides the tiles and
    // where they are cut off.
    dirty.Reset(320, 320);
    ChangeFinder finder;
    finder.AddChanges(GetParam().before, GetParam().now, dirty);
    EXPECT_EQ(dirty.Rects(), GetParam().dirty);
}

// In "MovedMarksOldAndNewPlace" B starts at 100, and 100 / 32 rounds down to 3, so its tile starts
// at 96. In the reorder case, keeping A and B leaves one primitive to redraw, while keeping C
// would leave two. With repeats, one of the two equal primitives finds a partner and the other is
// marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeFinderTest,
    testing::Values(
        ChangeCase{"NothingChanged", {{1, A}, {2, B}}, {{1, A}, {2, B}}, {}},
        ChangeCase{
            "MovedMarksOldAndNewPlace", {{1, A}}, {{7, B}}, {{0, 0, 32, 32}, {96, 96, 32, 32}}},
        ChangeCase{"HiddenMarksWhereItWas", {{1, A}, {2, B}}, {{2, B}}, {{0, 0, 32, 32}}},
        ChangeCase{"ShownMarksWhereItIs", {{2, B}}, {{1, A}, {2, B}}, {{0, 0, 32, 32}}},
        ChangeCase{"NewLookInPlace", {{1, A}}, {{9, A}}, {{0, 0, 32, 32}}},
        // A, B, C drawn as C, A, B: only C changed its place among the others.
        ChangeCase{"ReorderMarksTheFewestMoved",
                   {{1, A}, {2, B}, {3, C}},
                   {{3, C}, {1, A}, {2, B}},
                   {{192, 0, 32, 32}}},
        ChangeCase{"RepeatedPrimitivesPairUp", {{1, A}, {1, A}}, {{1, A}}, {{0, 0, 32, 32}}},
        ChangeCase{"ChangeInTheMiddleOfSharedEnds",
                   {{1, A}, {2, B}, {3, C}},
                   {{1, A}, {5, B}, {3, C}},
                   {{96, 96, 32, 32}}},
        ChangeCase{"RemovedLast", {{1, A}, {2, B}, {3, C}}, {{1, A}, {2, B}}, {{192, 0, 32, 32}}},
        ChangeCase{"InsertedFirstLeavesTheRest",
                   {{2, B}, {3, C}},
                   {{1, A}, {2, B}, {3, C}},
                   {{0, 0, 32, 32}}}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
