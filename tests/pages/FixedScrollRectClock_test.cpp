// The gallery's glide runs on the game's frame time: at half speed it covers half the way per
// frame, with time stopped (an interstitial on screen) it waits, and it ends on its picture once
// time runs again.

#include <gtest/gtest.h>

#include <string>

#include "tests/pages/GalleryScene.h"

namespace catalogue::testing {
namespace {

struct ClockCase {
    const char* name;
    float timeScale;
    // Of the way to the next picture, in the first frame of the glide.
    float firstFrameShare;
};

class GlideClockTest : public GalleryScene, public ::testing::WithParamInterface<ClockCase> {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GalleryScene::TearDown();
    }
};

TEST_P(GlideClockTest, TheGlideFollowsTheScaledFrameTime) {
    Build(3);
    ASSERT_EQ(content->AnchoredPosition(), PositionShowing(0));
    engine::Time::SetTimeScale(GetParam().timeScale);
    fixed->NextImage();
    Frame();

    EXPECT_NEAR(content->AnchoredPosition().x, PositionShowing(1).x * GetParam().firstFrameShare,
                0.5f);
    EXPECT_TRUE(fixed->IsGliding());
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(SettleGlide());
    EXPECT_EQ(content->AnchoredPosition(), PositionShowing(1));
}

// decelerationRate 10 at 60 frames per second: a sixth of the way per frame at full speed.
INSTANTIATE_TEST_SUITE_P(Scales, GlideClockTest,
                         ::testing::Values(ClockCase{"FullSpeed", 1.0f, 1.0f / 6.0f},
                                           ClockCase{"HalfSpeed", 0.5f, 1.0f / 12.0f},
                                           ClockCase{"Stopped", 0.0f, 0.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace catalogue::testing
