// The ads facade over the simulated networks: with AdMob switched off the rewarded waterfall is
// served by the second network, and whether an interstitial is loaded is answered without regard
// to the cooldown, which only refuses the show.

#include "ads/AdsController.h"

#include <gtest/gtest.h>

#include <optional>

#include "ads/sdk/FullScreenAdView.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

std::size_t RequestsOf(const sdk::SimulatedNetwork& network, sdk::AdFormat format) {
    std::size_t count = 0;
    for (const auto& request : network.Requests()) {
        count += request.format == format ? 1 : 0;
    }
    return count;
}

class AdsControllerTest : public ::testing::Test {
protected:
    AdsControllerTest() : ads(sdk::FillMode::Always) {
        engine::Prefs::Instance().SetString("IsAdmobNpa", "0");
        engine::Prefs::Instance().SetString("IsVendorAdsConsent", "true");
    }

    // Lets the ad on screen run for `seconds` (a video past its reward), then closes it.
    void CloseShownAd(float seconds) {
        sdk::FullScreenAdView* shown = ads.screen->Shown();
        ASSERT_NE(shown, nullptr);
        ads.Seconds(seconds);
        shown->RequestClose();
        ads.Frames(3);
    }

    AdsScene ads;
};

TEST_F(AdsControllerTest, WithAdmobSwitchedOffTheRewardedVideoComesFromTheSecondNetwork) {
    AdsController& controller = ads.AddAdsController(Settings(false, true));
    controller.StartLoadingAds();
    ads.Seconds(1.2f);  // the second network starts, then its video loads in a second
    const auto& vendorRequests = sdk::AdSimulator::VendorAds().Requests();
    ASSERT_EQ(RequestsOf(sdk::AdSimulator::VendorAds(), sdk::AdFormat::Rewarded), 1u);

    std::optional<AdsResult> result;
    controller.ShowVideoAd([&](AdsResult value) { result = value; });
    ASSERT_NE(ads.screen->Shown(), nullptr) << "the second network's loaded video was not shown";
    CloseShownAd(2.2f);

    EXPECT_EQ(result, AdsResult::Watched);
    EXPECT_EQ(RequestsOf(sdk::AdSimulator::Admob(), sdk::AdFormat::Rewarded), 0u)
        << "a switched-off network was asked while the second one had a video";
    EXPECT_EQ(RequestsOf(sdk::AdSimulator::VendorAds(), sdk::AdFormat::Rewarded), 2u)
        << "the second network loads its next video after the result";
    EXPECT_EQ(vendorRequests.back().adUnitId, "Rewarded_Android");
}

TEST_F(AdsControllerTest, AnInterstitialLoadedDuringTheCoolDownCountsAsLoaded) {
    AdsController& controller = ads.AddAdsController(Settings(true, false));
    controller.StartLoadingAds();
    ads.Seconds(1.1f);
    ASSERT_TRUE(controller.IsInterAdLoaded());
    std::optional<AdsResult> first;
    controller.ShowInterAd([&](AdsResult value) { first = value; });
    CloseShownAd(1.1f);
    ASSERT_EQ(first, AdsResult::Watched);

    ads.Seconds(1.1f);  // the next ad loads one second into the five-second cooldown
    EXPECT_TRUE(controller.IsInterAdLoaded());
    std::optional<AdsResult> second;
    controller.ShowInterAd([&](AdsResult value) { second = value; });
    EXPECT_EQ(second, AdsResult::NotReady) << "the cooldown no longer holds the show";
    EXPECT_EQ(ads.screen->Shown(), nullptr);
}

}  // namespace
}  // namespace catalogue::testing
