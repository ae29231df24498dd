// The second network behind AdMob: the waterfall falls through to its units when AdMob has no
// fill and back to AdMob once it fills again, the cooldown holding both; its units' own rules for
// results and time.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/sdk/FullScreenAdView.h"
#include "ads/sdk/vendorads/Advertisement.h"
#include "ads/vendorads/BannerAd.h"
#include "tests/ads/AdsScene.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

// Drives the VendorAds units through the controllers, both behind AdMob and alone. The waterfall
// tests change AdMob's fill from step to step and tell from AdMob's recorded requests which
// network has served. The other tests enable VendorAds only and look at results, the time scale
// and the loaded state. A start and a load both need time on the scene's clock, so tests wait
// before they request an ad, except where the missing start is the point.
enum class Served { Admob, VendorAds, Nothing };

// One request: the fill AdMob has from then on, the pause before the request and the network
// expected to serve. VendorAds fills in every step.
struct Step {
    sdk::FillMode admobFill;
    // Seconds since the last ad's result when the request is made.
    float secondsAfterLastResult;
    Served served;
};

struct FallThroughCase {
    const char* name;
    // Run in order in one scene, so the cooldown and the loaded ads of one step carry over to the
    // next.
    std::vector<Step> steps;
};

class WaterfallFallThroughTest : public ::testing::TestWithParam<FallThroughCase> {
protected:
    WaterfallFallThroughTest() : ads(sdk::FillMode::Always) {
        // With both choices stored, neither network needs the consent page.
        engine::Prefs::Instance().SetString("IsAdmobNpa", "0");
        engine::Prefs::Instance().SetString("IsVendorAdsConsent", "true");
    }

    // Which network's ad the request put on screen; runs it to its result.
    Served Request(AdsController& controller) {
        const std::size_t admobShows = AdmobInterstitialRequests();
        controller.ShowInterAd(nullptr);
        sdk::FullScreenAdView* shown = ads.screen->Shown();
        // Nothing went on screen, as when the cooldown refuses the request; there is no ad to
        // close.
        if (shown == nullptr) {
            return Served::Nothing;
        }
        ads.Seconds(1.1f);
        shown->RequestClose();
        // These frames let the result arrive and AdMob's unit ask for its next ad, which the count
        // below relies on.
        ads.Frames(3);
        // If the count goes from 1 to 2, AdMob has shown an ad and asked for the next one. If it
        // stays at 1 although an ad was on screen, that ad came from VendorAds.
        return AdmobInterstitialRequests() > admobShows ? Served::Admob : Served::VendorAds;
    }

    // Each AdMob interstitial shown asks for its next ad right after its result.
    static std::size_t AdmobInterstitialRequests() {
        std::size_t count = 0;
        for (const auto& request : sdk::AdSimulator::Admob().Requests()) {
            // Rewarded and native requests are in the same list and would falsify the comparison.
            count += request.format == sdk::AdFormat::Interstitial ? 1 : 0;
        }
        return count;
    }

    AdsScene ads;
};

TEST_P(WaterfallFallThroughTest, TheFirstLoadedNetworkServesAndTheCoolDownHoldsBoth) {
    AdsController& controller = ads.AddAdsController(Settings(true, true));
    // Set before the start, because the first load is already decided by it.
    sdk::AdSimulator::Admob().SetFill(GetParam().steps.front().admobFill);
    controller.StartLoadingAds();
    ads.Seconds(1.2f);
    int index = 0;
    for (const Step& step : GetParam().steps) {
        sdk::AdSimulator::Admob().SetFill(step.admobFill);
        // A request that finds AdMob unloaded makes it load again; let that load end.
        if (!controller.GetAdmobController().InterAd()->IsLoaded() && index > 0) {
            // The first step is skipped, since its load has ended during the wait above. In later
            // steps the new load has the pause before the request to finish.
            controller.GetAdmobController().InterAd()->LoadAd();
        }
        ads.Seconds(step.secondsAfterLastResult);
        EXPECT_EQ(Request(controller), step.served) << "step " << index;
        ++index;
    }
}

// In both two-step cases VendorAds serves first and AdMob then fills again. After 6 s the cooldown
// is over and AdMob serves; after 2 s it still runs, and neither network may show anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterfallFallThroughTest,
    ::testing::Values(FallThroughCase{"AdmobFillsAndServes",
                                      {{sdk::FillMode::Always, 0.0f, Served::Admob}}},
                      FallThroughCase{"NoAdmobFillVendorAdsServes",
                                      {{sdk::FillMode::Never, 0.0f, Served::VendorAds}}},
                      FallThroughCase{"VendorAdsThenAdmobAgainOnceItFills",
                                      {{sdk::FillMode::Never, 0.0f, Served::VendorAds},
                                       {sdk::FillMode::Always, 6.0f, Served::Admob}}},
                      FallThroughCase{"TheCoolDownRefusesEitherNetwork",
                                      {{sdk::FillMode::Never, 0.0f, Served::VendorAds},
                                       {sdk::FillMode::Always, 2.0f, Served::Nothing}}}),
    testsupport::ByName());

class VendorAdsUnitsTest : public ::testing::Test {
protected:
    VendorAdsUnitsTest() : ads(sdk::FillMode::Always) {}

    // Returns only after the network has started and its units have had time to load, so a test
    // can request an ad at once.
    AdsController& Start() {
        AdsController& controller = ads.AddAdsController(Settings(false, true));
        controller.StartLoadingAds();
        ads.Seconds(1.2f);
        return controller;
    }

    AdsScene ads;
};

TEST_F(VendorAdsUnitsTest, AnInterstitialStopsTimeUntilItsResultAndStartsItBeforeTheCallback) {
    AdsController& controller = Start();
    // A value the time scale does not take here, so a callback that never ran cannot pass for one
    // that did.
    float timeScaleWhenHeard = -1.0f;
    std::vector<AdsResult> heard;
    controller.ShowInterAd([&](AdsResult result) {
        heard.push_back(result);
        // Read inside the callback, because code that runs there must already find time moving
        // again.
        timeScaleWhenHeard = engine::Time::TimeScale();
    });
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(controller.GetVendorAdsController().InterAd()->IsLoaded())
        << "counted as loaded while on screen";
    EXPECT_FALSE(ads.blockingImage->BlocksRaycasts()) << "no touch blocker for this network";
    ads.Seconds(1.1f);
    ads.screen->Shown()->RequestClose();
    ads.Frames(2);
    EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::Watched});
    EXPECT_EQ(timeScaleWhenHeard, 1.0f);
}

TEST_F(VendorAdsUnitsTest, ASkippedRewardedVideoStillCountsAsWatched) {
    AdsController& controller = Start();
    std::vector<AdsResult> heard;
    controller.ShowVideoAd([&](AdsResult result) { heard.push_back(result); });
    // Unlike an interstitial, a rewarded video leaves time running while it is on screen.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ads.Seconds(0.5f);
    ads.screen->Shown()->RequestClose();
    ads.Frames(2);
    // Watched therefore does not prove that the video ran to its end.
    EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::Watched});
}

struct ShowFailureCase {
    const char* name;
    bool rewarded;
    AdsResult result;
};

class VendorAdsShowFailureTest : public ::testing::TestWithParam<ShowFailureCase> {};

TEST_P(VendorAdsShowFailureTest, AFailedShowReportsItsFormatsResult) {
    sdk::NetworkBehaviour failing = PlainBehaviour();
    // Only showing fails, while loading works, so the request gets as far as the SDK before it
    // goes wrong.
    failing.showFailureRate = 1.0f;
    AdsScene ads(sdk::FillMode::Normal, PlainBehaviour(), failing);
    AdsController& controller = ads.AddAdsController(Settings(false, true));
    controller.StartLoadingAds();
    ads.Seconds(1.2f);
    std::vector<AdsResult> heard;
    const auto callback = [&](AdsResult result) { heard.push_back(result); };
    GetParam().rewarded ? controller.ShowVideoAd(callback) : controller.ShowInterAd(callback);
    ads.Frames(2);
    EXPECT_EQ(heard, std::vector<AdsResult>{GetParam().result});
    // Holds for both formats: a failed interstitial must not leave time stopped.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The same failure in the SDK becomes Error for an interstitial but NotReady for a rewarded video,
// the result a caller also gets when nothing is loaded.
INSTANTIATE_TEST_SUITE_P(Cases, VendorAdsShowFailureTest,
                         ::testing::Values(ShowFailureCase{"Interstitial", false, AdsResult::Error},
                                           ShowFailureCase{"Rewarded", true, AdsResult::NotReady}),
                         testsupport::ByName());

TEST(VendorAdsNotStartedTest, ARequestBeforeTheStartIsNotReadyAtOnceWithTimeUntouched) {
    AdsScene ads(sdk::FillMode::Always);
    AdsController& controller = ads.AddAdsController(Settings(false, true));
    // No frame runs after this call, so the start has not been answered when the unit is asked.
    controller.StartLoadingAds();
    // The unit is asked directly; through the controller, the mediation would find it unloaded and
    // give the answer itself.
    auto& unit = *controller.GetVendorAdsController().InterAd();
    std::vector<AdsResult> heard;
    unit.ShowAd([&](AdsResult result) { heard.push_back(result); });
    EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::NotReady});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(sdk::AdSimulator::VendorAds().Requests().empty())
        << "nothing loads before the start";
}

TEST(VendorAdsBannerTest, OnlyTheFirstLoadedCallbackIsReportedAndTheBannerStaysHidden) {
    AdsScene ads(sdk::FillMode::Always);
    AdsController& controller = ads.AddAdsController(Settings(false, true));
    // The cast gives access to OnBannerLoaded. It is unchecked and relies on the controller
    // creating exactly this banner class.
    auto& banner =
        static_cast<AD::VendorAds::BannerAd&>(*controller.GetVendorAdsController().BannerAd());
    int reports = 0;
    // Subscribed before Initialize, so the first load is counted.
    banner.OnLoadedEvent().Subscribe([&](IBanner*) { ++reports; });
    controller.GetVendorAdsController().Initialize();
    ads.Frames(2);
    ads.Seconds(1.1f);
    EXPECT_EQ(reports, 1);
    // Repeats the loaded callback by hand, as a later load would; the count must stay at 1.
    banner.OnBannerLoaded();
    EXPECT_EQ(reports, 1);
    // Loading alone does not make the banner visible, not even the second time; that takes Show.
    EXPECT_FALSE(sdk::vendorads::Advertisement::Banner::IsVisible());
    banner.Show();
    EXPECT_TRUE(sdk::vendorads::Advertisement::Banner::IsVisible());
}

}  // namespace
}  // namespace catalogue::testing
