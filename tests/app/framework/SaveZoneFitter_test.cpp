/*
 * Checks the anchors that keep a page inside the screen's safe area and above the banner. The
 * table tests the arithmetic alone through SafeAnchors; the other tests add the component to an
 * object and read the anchors from its transform. Screen size, safe area and banner state are
 * static and outlast a test, so the component tests put them back at the end.
 */
#include "app/framework/SaveZoneFitter.h"

#include "app/framework/BannerSpace.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "tests/support/CaseNames.h"

namespace catalogue {
namespace {

// safeArea is x, y, width and height in pixels, with y counted from the bottom; the expected
// anchors are fractions of the screen.
struct SafeAreaCase {
    const char* name;
    engine::Rect safeArea;
    SaveZoneFitter::Anchors expected;
};

class SafeAnchorsTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAnchorsTest, FillTheSafeAreaAboveTwoBannerHeights) {
    // With a banner height of 50 the bottom anchor is (y + 2 * 50) / 2000, so a safe area starting
    // at 40 gives 0.07. The top is (40 + 1860) / 2000 = 0.95, with no banner share.
    const SaveZoneFitter::Anchors anchors =
        SaveZoneFitter::SafeAnchors(GetParam().safeArea, {1000, 2000}, 50);
    EXPECT_FLOAT_EQ(anchors.min.x, GetParam().expected.min.x);
    EXPECT_FLOAT_EQ(anchors.min.y, GetParam().expected.min.y);
    EXPECT_FLOAT_EQ(anchors.max.x, GetParam().expected.max.x);
    EXPECT_FLOAT_EQ(anchors.max.y, GetParam().expected.max.y);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SafeAnchorsTest,
    ::testing::Values(SafeAreaCase{"WholeScreen", {0, 0, 1000, 2000}, {{0, 0.05f}, {1, 1}}},
                      // A notch on top and a gesture bar below.
                      SafeAreaCase{
                          "NotchAndGestureBar", {0, 40, 1000, 1860}, {{0, 0.07f}, {1, 0.95f}}},
                      // Landscape-style side insets.
                      SafeAreaCase{"SideInsets", {100, 0, 800, 2000}, {{0.1f, 0.05f}, {0.9f, 1}}}),
    testsupport::ByName());

TEST(SaveZoneFitterTest, SetsTheAnchorsOnceWhenCreated) {
    engine::Screen::SetSize({1000, 2000});
    engine::Screen::SetSafeArea({0, 40, 1000, 1860});
    BannerSpace::SetShown(true);
    engine::Scene scene;
    engine::GameObject& page = scene.CreateObject("page");
    page.AddComponent<SaveZoneFitter>();
    // Widened after the component was created: anchors computed again would be 0.05 and 1, not the
    // values below.
    engine::Screen::SetSafeArea({0, 0, 1000, 2000});

    EXPECT_FLOAT_EQ(page.Transform().AnchorMin().y, 0.07f);
    EXPECT_FLOAT_EQ(page.Transform().AnchorMax().y, 0.95f);
    BannerSpace::SetShown(false);
    engine::Screen::ResetSafeArea();
    engine::Screen::SetSize({1080, 1920});
}

TEST(SaveZoneFitterTest, KeepsTheBannerStripOnlyWhileABannerIsShown) {
    engine::Screen::SetSize({1000, 2000});
    engine::Screen::SetSafeArea({0, 40, 1000, 1860});
    engine::Scene scene;
    engine::GameObject& page = scene.CreateObject("page");
    page.AddComponent<SaveZoneFitter>();
    // Without a banner only the inset counts: 40 / 2000 = 0.02. Showing one adds 0.05 at the
    // bottom, with no new component and no frame in between.
    EXPECT_FLOAT_EQ(page.Transform().AnchorMin().y, 0.02f) << "an empty strip for no banner";

    BannerSpace::SetShown(true);
    EXPECT_FLOAT_EQ(page.Transform().AnchorMin().y, 0.07f) << "the banner came without its strip";
    EXPECT_FLOAT_EQ(page.Transform().AnchorMax().y, 0.95f);
    BannerSpace::SetShown(false);
    EXPECT_FLOAT_EQ(page.Transform().AnchorMin().y, 0.02f);
    engine::Screen::ResetSafeArea();
    engine::Screen::SetSize({1080, 1920});
}

}  // namespace
}  // namespace catalogue
