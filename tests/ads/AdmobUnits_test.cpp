// The AdMob units on the simulated network: the interstitial stops time and swallows touches while
// it is up and gives both back before its callback hears the result, one frame after the SDK
// reported it on its own thread; the rewarded video reports only an earned reward; load failures
// are logged by their kind; a banner reports its first ad only.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ads/admob/BannerAd.h"
#include "ads/admob/InterAd.h"
#include "ads/sdk/FullScreenAdView.h"
#include "ads/sdk/admob/InterstitialAd.h"
#include "engine/core/Log.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

// Runs the AdMob units behind the facade, with the other network disabled, so that every request
// and result comes from AdMob.
class AdmobUnitsTest : public ::testing::Test {
protected:
    // Sets the fill before loading starts, because the first requests must already see it. The
    // wait of 1.1 s passes the fixed load time of 1 s, so on return the first ads are loaded or,
    // with FillMode::Never, have failed.
    AdsController& StartAdmob(sdk::FillMode fill = sdk::FillMode::Always) {
        sdk::AdSimulator::Admob().SetFill(fill);
        AdsController& controller = ads.AddAdsController(Settings(true, false));
        controller.StartLoadingAds();
        ads.Seconds(1.1f);
        return controller;
    }
    sdk::FullScreenAdView* Shown() const { return ads.screen->Shown(); }

    AdsScene ads;
};

// Follows one interstitial from show to delivery. The callback records the time scale and the
// touch blocking at the moment it runs, which proves that both were restored before it and not
// merely by the end of the frame.
TEST_F(AdmobUnitsTest, AnInterstitialStopsTimeAndTouchesUntilItsResultIsDelivered) {
    AdsController& controller = StartAdmob();
    ASSERT_TRUE(controller.IsInterAdLoaded());
    std::vector<AdsResult> heard;
    // Both start at the opposite of the expected value, so a callback that never ran cannot pass
    // the checks below.
    float timeScaleWhenHeard = -1.0f;
    bool blockedWhenHeard = true;
    controller.ShowInterAd([&](AdsResult result) {
        heard.push_back(result);
        timeScaleWhenHeard = engine::Time::TimeScale();
        blockedWhenHeard = ads.blockingImage->BlocksRaycasts();
    });
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(ads.blockingImage->BlocksRaycasts());
    // The ad's 1 s close delay runs on although the time scale is 0; otherwise the ad would never
    // become closable here.
    ads.Seconds(1.1f);
    ASSERT_TRUE(Shown()->IsClosable());
    // Counted before the close, so that the request for the next ad shows as exactly one more.
    const std::size_t requestsBefore = sdk::AdSimulator::Admob().Requests().size();

    // Closed inside a frame, as a tap or the back key does it.
    engine::Input::PressKey(engine::Key::Back);
    // In this frame the ad leaves the screen, but its result has not reached the unit yet: time
    // stays stopped and the callback stays silent until the following frame.
    ads.Frame();
    engine::Input::ReleaseKey(engine::Key::Back);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(heard.empty()) << "the SDK's report waits for the next frame's update";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ads.Frame();
    ASSERT_EQ(heard, std::vector<AdsResult>{AdsResult::Watched});
    EXPECT_EQ(timeScaleWhenHeard, 1.0f);
    EXPECT_FALSE(blockedWhenHeard);
    EXPECT_EQ(sdk::AdSimulator::Admob().Requests().size(), requestsBefore + 1)
        << "the next ad is requested after the callback";
}

// Even with no ad to show, the unit goes through the same steps as for a real one: it stops time
// and blocks touches at once, then restores both and reports in the next frame. A caller therefore
// never gets its callback from inside ShowAd.
TEST_F(AdmobUnitsTest, AnInterstitialNotLoadedBlocksForOneFrameAndReportsNotReady) {
    AdsController& controller = StartAdmob(sdk::FillMode::Never);
    ASSERT_FALSE(controller.IsInterAdLoaded());
    // The unit itself, past the mediation, which would answer at once.
    auto& unit = static_cast<AD::Admob::InterAd&>(*controller.GetAdmobController().InterAd());
    std::vector<AdsResult> heard;
    unit.ShowAd([&](AdsResult result) { heard.push_back(result); });
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(ads.blockingImage->BlocksRaycasts());
    EXPECT_TRUE(heard.empty());
    ads.Frame();
    EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::NotReady});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(ads.blockingImage->BlocksRaycasts());
}

// The unit keeps a single callback. The second ShowAd overwrites the first while the ad is still
// up, so the list ends as {2}, not {1, 2}: the first caller hears nothing.
TEST_F(AdmobUnitsTest, ARequestWhileTheAdIsUpReplacesThePendingCallback) {
    AdsController& controller = StartAdmob();
    auto& unit = static_cast<AD::Admob::InterAd&>(*controller.GetAdmobController().InterAd());
    std::vector<int> called;
    unit.ShowAd([&](AdsResult) { called.push_back(1); });
    ads.Seconds(1.1f);
    unit.ShowAd([&](AdsResult) { called.push_back(2); });
    // The second show finds nothing loaded: its NotReady is the only report of the two.
    ads.Frame();
    EXPECT_EQ(called, std::vector<int>{2});
}

// Has two halves: first a bare SDK ad, whose event handler must run off the main thread, then the
// same close through the facade, whose callback must run on it. Together they show that the unit
// carries the result across threads.
TEST_F(AdmobUnitsTest, TheSdkReportsOnItsOwnThreadAndTheCallbackRunsOnTheMainThread) {
    StartAdmob();
    sdk::admob::InterstitialAd sdkAd("test-interstitial");
    std::thread::id closedOn;
    sdkAd.OnAdClosed().Subscribe([&] { closedOn = std::this_thread::get_id(); });
    sdkAd.LoadAd(sdk::admob::AdRequest::Builder().Build());
    ads.Seconds(1.1f);
    sdkAd.Show();
    // The close delay of 1 s has to pass before the request to close is made.
    ads.Seconds(1.1f);
    Shown()->RequestClose();
    ads.Frame();
    // A default thread id stands for no thread, so this check proves that the handler ran at all;
    // without it the next one would pass even if the event was never raised.
    EXPECT_NE(closedOn, std::thread::id{});
    EXPECT_NE(closedOn, std::this_thread::get_id())
        << "the SDK raised its event on the main thread";

    AdsController& controller = *AdsController::Instance();
    ads.Frames(2);
    std::thread::id heardOn;
    controller.ShowInterAd([&](AdsResult) { heardOn = std::this_thread::get_id(); });
    ads.Seconds(1.1f);
    Shown()->RequestClose();
    // One frame for the ad to close and one for the unit to deliver the result.
    ads.Frames(2);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

// Silence is the only sign of an early close: the callback is not called with a failure, no new
// video is requested and the cooldown does not start. Code that waits for an answer must not count
// on one.
TEST_F(AdmobUnitsTest, ARewardedVideoClosedBeforeItsEndReportsNothingAndLoadsNothing) {
    AdsController& controller = StartAdmob();
    std::vector<AdsResult> heard;
    controller.ShowVideoAd([&](AdsResult result) { heard.push_back(result); });
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "a rewarded video leaves the app's time running";
    const std::size_t requestsBefore = sdk::AdSimulator::Admob().Requests().size();
    // Half of the 2 s video, so the reward is not yet earned when the close is requested.
    ads.Seconds(1.0f);
    Shown()->RequestClose();
    ads.Seconds(1.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sdk::AdSimulator::Admob().Requests().size(), requestsBefore);
    EXPECT_TRUE(controller.VideoMediation().IsCoolDownEnd()) << "no result, no cooldown";
}

// The result comes when the reward is earned, at 2 s, and not when the ad is closed: at 2.1 s the
// callback has run once while the ad is still shown. The cooldown starts with that result.
TEST_F(AdmobUnitsTest, ARewardedVideoWatchedToItsEndReportsWatchedWhileStillOnScreen) {
    AdsController& controller = StartAdmob();
    std::vector<AdsResult> heard;
    controller.ShowVideoAd([&](AdsResult result) { heard.push_back(result); });
    ads.Seconds(2.1f);
    EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::Watched});
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Shown()->IsRewardEarned());
    EXPECT_FALSE(controller.VideoMediation().IsCoolDownEnd());
}

struct LoggedLine {
    engine::LogLevel level;
    std::string text;
};

// Collects everything logged while the ads start and their first requests come back. The listener
// is added before the start so that no line is missed, and removed before returning because it
// holds a reference to the local list. Lines of every level are kept, so an unexpected message
// changes the count the tests check.
std::vector<LoggedLine> LoadFailuresLoggedWith(AdsScene& ads, const GeneralAdSettings& settings) {
    std::vector<LoggedLine> logged;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
            logged.push_back({level, text});
        });
    ads.AddAdsController(settings).StartLoadingAds();
    ads.Seconds(1.1f);
    engine::Log::RemoveListener(listener);
    return logged;
}

// The checks go by index, so the order matters as well as the text: banner, interstitial,
// rewarded, then natives at 3 to 6.
TEST(AdmobLoadFailureTest, ANoFillIsAWarningWithTheUnitsPrefix) {
    AdsScene ads(sdk::FillMode::Never);
    const auto logged = LoadFailuresLoggedWith(ads, Settings(true, false));
    // The three units, then the four native ads the start asks for.
    ASSERT_EQ(logged.size(), 7u);
    for (const LoggedLine& line : logged) {
        EXPECT_EQ(line.level, engine::LogLevel::Warning) << line.text;
    }
    EXPECT_EQ(logged[0].text, "bannerAd loadAdError Message is Code: 3, Message: No fill.");
    EXPECT_EQ(logged[1].text,
              "interstitialAd FailedToLoadError Message is Code: 3, Message: No fill.");
    EXPECT_EQ(logged[2].text, "rewardedAd loadAdError Message is Code: 3, Message: No fill.");
    for (std::size_t i = 3; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i].text, "nativeAd loadAdError Message is Code: 3, Message: No fill.");
    }
}

TEST(AdmobLoadFailureTest, AnEmptyAdUnitIdIsAnError) {
    AdsScene ads(sdk::FillMode::Always);
    GeneralAdSettings settings = Settings(true, false);
    // The test keys are the ones to change, since Settings turns test ads on by default; the live
    // keys are left alone.
    settings.admobSettingParameters.testAdmobKeys.InterstitialAdId.clear();
    const auto logged = LoadFailuresLoggedWith(ads, settings);
    // The other units fill and log nothing, so the one line must come from the interstitial.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, engine::LogLevel::Error);
    // Searching backwards from position 0 can match only at the start, so this compares the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(logged[0].text.rfind("interstitialAd FailedToLoadError Message is Code: 1", 0), 0u)
        << logged[0].text;
}

// Drives an AdmobController without the facade, so the banner's event can be subscribed to before
// Initialize sends the first request.
TEST(AdmobBannerTest, TheFirstLoadIsReportedHiddenAndARefreshReportsNothing) {
    AdsScene ads(sdk::FillMode::Always);
    const GeneralAdSettings settings = Settings(true, false);
    AdmobController admob(settings.AdmobSettingParameters(), true);
    auto& banner = static_cast<AD::Admob::BannerAd&>(*admob.BannerAd());
    int reports = 0;
    banner.OnLoadedEvent().Subscribe([&](IBanner*) { ++reports; });
    admob.Initialize();
    ads.Seconds(1.1f);
    EXPECT_EQ(reports, 1);
    // The banner refreshes every 30 s. The request count below shows that a refresh took place, so
    // the unchanged report count means it was ignored and not that it never happened.
    ads.Seconds(31.0f);  // past the refresh
    EXPECT_EQ(reports, 1);
    EXPECT_GT(sdk::AdSimulator::Admob().Requests().size(), 3u) << "the banner did refresh";
}

}  // namespace
}  // namespace catalogue::testing
