// What the interstitial units of both networks share: a unit lets go of its pending callback
// before calling it, so a request made from inside the callback keeps its own and hears its own
// result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/sdk/FullScreenAdView.h"
#include "tests/ads/AdsScene.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

struct NestedRequestCase {
    const char* name;
    bool admob;
    // What the request made from the first callback hears: the closed ad is gone, but a VendorAds
    // unit counts itself loaded until its callback returns, so the SDK refuses that show.
    AdsResult secondResult;
};

class InterAdNestedRequestTest : public ::testing::TestWithParam<NestedRequestCase> {
protected:
    InterAdNestedRequestTest() : ads(sdk::FillMode::Always) {}

    AdsScene ads;
};

TEST_P(InterAdNestedRequestTest, ARequestFromTheResultCallbackHearsItsOwnResult) {
    const bool admob = GetParam().admob;
    AdsController& controller = ads.AddAdsController(Settings(admob, !admob));
    controller.StartLoadingAds();
    ads.Seconds(1.2f);
    IAds& unit = admob ? *controller.GetAdmobController().InterAd()
                       : *controller.GetVendorAdsController().InterAd();
    ASSERT_TRUE(unit.IsLoaded());
    // Which callback heard what.
    std::vector<std::string> heard;
    unit.ShowAd([&](AdsResult result) {
        heard.push_back("first " + std::string(AdsResultName(result)));
        unit.ShowAd([&](AdsResult second) {
            heard.push_back("second " + std::string(AdsResultName(second)));
        });
    });
    ASSERT_NE(ads.screen->Shown(), nullptr);
    ads.Seconds(1.1f);
    ads.screen->Shown()->RequestClose();
    ads.Frames(3);

    EXPECT_EQ(heard, (std::vector<std::string>{
                         "first Watched",
                         "second " + std::string(AdsResultName(GetParam().secondResult))}));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the second request left the time stopped";
}

INSTANTIATE_TEST_SUITE_P(Units, InterAdNestedRequestTest,
                         ::testing::Values(NestedRequestCase{"Admob", true, AdsResult::NotReady},
                                           NestedRequestCase{"VendorAds", false, AdsResult::Error}),
                         testsupport::ByName());

}  // namespace
}  // namespace catalogue::testing
