#include "engine/render/ViewportMapping.h"

#include <gtest/gtest.h>
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct FitCase {
    const char* name;
    Vector2 design;
    Vector2 target;
    float scale;
    Vector2 offset;
};

class ViewportMappingFit : public testing::TestWithParam<FitCase> {};

TEST_P(ViewportMappingFit, ScalesUniformlyAndCentres) {
    const FitCase& c = GetParam();
    const ViewportMapping mapping = ViewportMapping::Fit(c.design, c.target);
    EXPECT_FLOAT_EQ(mapping.Scale(), c.scale);
    EXPECT_FLOAT_EQ(mapping.Offset().x, c.offset.x);
    EXPECT_FLOAT_EQ(mapping.Offset().y, c.offset.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewportMappingFit,
    testing::Values(
        FitCase{"SameAspect", {1080, 1920}, {540, 960}, 0.5f, {0, 0}},  // same aspect
        FitCase{
            "BarsLeftAndRight", {1080, 1920}, {1080, 960}, 0.5f, {270, 0}},  // bars left and right
        FitCase{
            "BarsTopAndBottom", {1080, 1920}, {540, 1920}, 0.5f, {0, 480}},  // bars top and bottom
        FitCase{"EmptyTarget", {100, 100}, {0, 50}, 0.0f, {0, 0}}),
    testsupport::ByName());  // empty target

struct PointCase {
    Vector2 design;
    Vector2 target;
};

TEST(ViewportMapping, FlipsYAndRoundTrips) {
    // 1080x1920 in a 1080x960 window: scale 0.5, 270 px bars on both sides.
    const ViewportMapping mapping = ViewportMapping::Fit({1080, 1920}, {1080, 960});
    const PointCase cases[] = {
        {{0, 0}, {270, 960}},      // bottom-left of the design is the bottom of the window
        {{0, 1920}, {270, 0}},     // top-left
        {{1080, 1920}, {810, 0}},  // top-right
        {{540, 960}, {540, 480}},  // centre
    };
    for (const PointCase& c : cases) {
        const Vector2 target = mapping.ToTarget(c.design);
        EXPECT_FLOAT_EQ(target.x, c.target.x);
        EXPECT_FLOAT_EQ(target.y, c.target.y);
        const Vector2 back = mapping.ToDesign(c.target);
        EXPECT_FLOAT_EQ(back.x, c.design.x);
        EXPECT_FLOAT_EQ(back.y, c.design.y);
    }
}

}  // namespace
}  // namespace engine
