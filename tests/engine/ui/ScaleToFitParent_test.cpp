/*
 * Checks, from a table of sizes, the scale that fits a layout into its room: the smaller of the
 * two side ratios, capped at 1.
 */
#include "engine/ui/ScaleToFitParent.h"

#include <gtest/gtest.h>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct FitCase {
    const char* name;
    Vector2 size;
    Vector2 room;
    float scale;
};

class ScaleToFitParentCase : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScaleToFitParentCase, ShrinksToTheTighterSideAndNeverGrows) {
    const FitCase& c = GetParam();
    EXPECT_FLOAT_EQ(ScaleToFitParent::ScaleFor(c.size, c.room), c.scale);
}

// AShorterScreen gives 1080 / 1080 = 1 and 910 / 1820 = 0.5, so 0.5 wins. AnEmptyLayout has no
// side to divide by and keeps 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleToFitParentCase,
    ::testing::Values(FitCase{"TheScreenItIsDrawnFor", {1080, 1820}, {1080, 1920}, 1.0f},
                      FitCase{"ALargerScreen", {1080, 1820}, {1536, 2048}, 1.0f},
                      FitCase{"AShorterScreen", {1080, 1820}, {1080, 910}, 0.5f},
                      FitCase{"ANarrowerScreen", {1000, 1000}, {250, 2000}, 0.25f},
                      FitCase{"NoRoom", {1080, 1820}, {0, 0}, 0.0f},
                      FitCase{"AnEmptyLayout", {0, 0}, {100, 100}, 1.0f}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
