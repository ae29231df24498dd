/*
 * Checks how long the loop may rest after a frame, given what happened in it. Each case sets a few
 * fields of a fresh FrameActivity, and FrameRest::After turns them into a rest in seconds, or none
 * when the next frame must follow at the frame rate. Three results matter: no rest, a rest limited
 * by Longest, and an endless one when nothing is pending.
 */
#include "engine/runtime/FrameRest.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// The cap in seconds handed to After; the expected rests below are measured against it.
constexpr double Longest = 0.1;
constexpr double Forever = std::numeric_limits<double>::infinity();

struct RestCase {
    std::string name;
    // Changes only what the case is about; everything else keeps its default, which the first case
    // shows to mean nothing pending.
    std::function<void(FrameActivity&)> activity;
    std::optional<double> rest;  // none: the next frame at the frame rate
};

class FrameRestTest : public testing::TestWithParam<RestCase> {};

TEST_P(FrameRestTest, RestsOnlyWhenNothingNeedsTheNextFrame) {
    FrameActivity activity;
    GetParam().activity(activity);
    // Exact comparison works because the expected values are passed through or capped, not
    // calculated.
    EXPECT_EQ(FrameRest::After(activity, Longest), GetParam().rest);
}

// A timer gives the smaller of its time and the cap: 0.03 stays 0.03, while 2.0 becomes 0.1. A
// time of 0.0 is a condition to poll, so it yields the cap and not a rest of zero. The last case
// sets both a timer and a drawn frame, and the drawn frame decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRestTest,
    testing::Values(
        RestCase{"NothingAtAllRestsUntilAnEvent", [](FrameActivity&) {}, Forever},
        RestCase{"InputKeepsTheFrameRate", [](FrameActivity& a) { a.input = true; }, std::nullopt},
        RestCase{"AChangeOnScreen", [](FrameActivity& a) { a.drew = true; }, std::nullopt},
        RestCase{"APictureStillSharpening", [](FrameActivity& a) { a.pictureSharpening = true; },
                 std::nullopt},
        RestCase{"AScript", [](FrameActivity& a) { a.scripted = true; }, std::nullopt},
        RestCase{"AScreenshotDue", [](FrameActivity& a) { a.screenshotDue = true; }, std::nullopt},
        RestCase{"AGlideOrBurstAsksForFrames", [](FrameActivity& a) { a.frameRequested = true; },
                 std::nullopt},
        RestCase{"WorkPostedByAnotherThread", [](FrameActivity& a) { a.workPosted = true; },
                 std::nullopt},
        RestCase{"ATweenThatShowsNothingIsLookedAtAgainSoon",
                 [](FrameActivity& a) { a.tweens = 2; }, Longest},
        RestCase{"APressHeldStill", [](FrameActivity& a) { a.pointerHeld = true; }, Longest},
        RestCase{"APolledCondition", [](FrameActivity& a) { a.nextResume = 0.0; }, Longest},
        RestCase{"ATimedWaitDueSoon", [](FrameActivity& a) { a.nextResume = 0.03; }, 0.03},
        RestCase{"ATimedWaitDueLaterIsApproachedInSteps",
                 [](FrameActivity& a) { a.nextResume = 2.0; }, Longest},
        RestCase{"ADrawnFrameWinsOverATimer",
                 [](FrameActivity& a) {
                     a.nextResume = 2.0;
                     a.drew = true;
                 },
                 std::nullopt}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
