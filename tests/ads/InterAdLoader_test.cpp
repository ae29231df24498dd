// The start-up's wait for the first interstitial, under the deterministic clock: its progress
// once a second, its end when an interstitial is loaded or when the limit runs out, and a
// cancellation, which ends it with Cancel even in the middle of a pause.

#include "ads/InterAdLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/ads/AdsScene.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

// Runs an InterAdLoader against a scene whose simulated AdMob network loads after a fixed time or
// never fills, and records the loader's events, its percentages and the frame of its end. A case
// table covers waits that end by themselves. Separate tests cover an ad that is ready beforehand,
// a cancel followed by a restart, and a cancel with no wait running. Handlers are subscribed
// before the Load they observe, because Load can finish before it returns.
struct WaitCase {
    const char* name;
    // When the first interstitial is loaded, none when no ad ever fills.
    std::optional<float> loadSeconds;
    // Zero or less leaves nothing to wait for: no progress is reported and the end is still
    // Success.
    int limitSeconds;
    // One percentage per whole second waited, rounded down: with a limit of 7, the fourth second
    // gives 400 / 7 = 57.1, so 57.
    std::vector<int> progress;
    // Frames (1/60 s) after Load at which the wait ends.
    int endFrame;
};

// Equal bounds leave no spread in the load time, so the ending frame of a case can be worked out.
sdk::NetworkBehaviour LoadingIn(float seconds) {
    sdk::NetworkBehaviour behaviour = PlainBehaviour();
    behaviour.minLoadSeconds = behaviour.maxLoadSeconds = seconds;
    return behaviour;
}

class InterAdWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(InterAdWaitTest, ReportsEachWholeSecondAndEndsWithSuccess) {
    const WaitCase& c = GetParam();
    AdsScene ads(c.loadSeconds ? sdk::FillMode::Always : sdk::FillMode::Never,
                 LoadingIn(c.loadSeconds.value_or(1.0f)));
    AdsController& controller = ads.AddAdsController(Settings(true, false));
    controller.StartLoadingAds();
    InterAdLoader loader(controller, c.limitSeconds);
    std::vector<std::string> events;
    std::vector<int> progress;
    int frames = 0;
    std::optional<int> endedAt;
    loader.OnLoadingStart().Subscribe([&] { events.push_back("start"); });
    loader.OnProgressUpdate().Subscribe([&](int percent) { progress.push_back(percent); });
    loader.OnSuccessLoadEnd().Subscribe([&] { events.push_back("success"); });
    loader.OnLoadEnd().Subscribe([&](LoadResult result) {
        events.push_back(std::string("end ") + std::string(LoadResultName(result)));
        EXPECT_TRUE(loader.IsLoading()) << "the wait's source is released after the end events";
        endedAt = frames;
    });
    const engine::Task<LoadResult> task = loader.Load();
    // Both states are valid here, since a limit of zero or less can complete the task inside Load.
    EXPECT_TRUE(loader.IsLoading() || task.IsCompleted());
    // Gives up after ten seconds of frames, so a wait that never ends fails the assertion below
    // instead of hanging.
    for (; frames < 60 * 10 && !endedAt; ++frames) {
        ads.Frame();
    }
    EXPECT_EQ(progress, c.progress);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "success", "end Success"}));
    ASSERT_TRUE(endedAt.has_value());
    // The counter rises only after Frame returns, so an end in the 180th call is recorded as 179;
    // the tolerance of one absorbs this.
    EXPECT_NEAR(*endedAt, c.endFrame, 1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), LoadResult::Success);
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_FALSE(loader.IsLoading());
}

// An ad loaded at 2.5 s is noticed at the next whole second, so the wait ends at frame 3 * 60 =
// 180, after 14, 28 and 42. With no ad, the limit ends it at 7 * 60 = 420.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterAdWaitTest,
    ::testing::Values(
        WaitCase{"NoAdWithinSevenSeconds", std::nullopt, 7, {14, 28, 42, 57, 71, 85, 100}, 420},
        WaitCase{"AdLoadedAfterTwoAndAHalfSeconds", 2.5f, 7, {14, 28, 42}, 180},
        WaitCase{"ALimitOfZeroEndsAtOnce", std::nullopt, 0, {}, 0},
        WaitCase{"ANegativeLimitEndsAtOnce", std::nullopt, -3, {}, 0}),
    testsupport::ByName());

TEST(InterAdWaitEdgeTest, AnAdLoadedAlreadyEndsTheWaitAtOnceWithoutProgress) {
    AdsScene ads(sdk::FillMode::Always);
    AdsController& controller = ads.AddAdsController(Settings(true, false));
    controller.StartLoadingAds();
    ads.Seconds(1.1f);
    InterAdLoader loader(controller, 7);
    int progressEvents = 0;
    loader.OnProgressUpdate().Subscribe([&](int) { ++progressEvents; });
    const engine::Task<LoadResult> task = loader.Load();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), LoadResult::Success);
    EXPECT_EQ(progressEvents, 0);
}

TEST(InterAdWaitEdgeTest, ACancelDuringAPauseEndsTheWaitWithCancel) {
    AdsScene ads(sdk::FillMode::Never);
    AdsController& controller = ads.AddAdsController(Settings(true, false));
    controller.StartLoadingAds();
    InterAdLoader loader(controller, 7);
    std::vector<LoadResult> ends;
    int successes = 0;
    loader.OnLoadEnd().Subscribe([&](LoadResult result) { ends.push_back(result); });
    loader.OnSuccessLoadEnd().Subscribe([&] { ++successes; });
    const engine::Task<LoadResult> task = loader.Load();
    // Halfway between the first and the second progress report, so the cancel falls inside a
    // pause.
    ads.Seconds(1.5f);
    loader.Cancel();
    ads.Frames(2);
    EXPECT_EQ(ends, std::vector<LoadResult>{LoadResult::Cancel})
        << "a page showing the wait must hear that it ended";
    EXPECT_EQ(successes, 0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), LoadResult::Cancel);
    // True although no ad ever filled: it tells that a wait has ended, not that an ad is
    // available.
    EXPECT_TRUE(loader.IsLoaded());

    // A restart runs a new wait from the beginning.
    std::vector<int> progress;
    loader.OnProgressUpdate().Subscribe([&](int percent) { progress.push_back(percent); });
    loader.Load();
    // A wait that went on from the cancelled one would report 28 here, not 14.
    ads.Seconds(1.05f);
    EXPECT_EQ(progress, std::vector<int>{14});
}

TEST(InterAdWaitEdgeTest, CancelWithNothingWaitingDoesNothing) {
    AdsScene ads;
    AdsController& controller = ads.AddAdsController(Settings(false, false));
    InterAdLoader loader(controller, 7);
    loader.Cancel();
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_FALSE(loader.IsLoaded());
}

}  // namespace
}  // namespace catalogue::testing
