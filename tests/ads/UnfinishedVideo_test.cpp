// A rewarded video closed before its end tells the user the same on both networks: a box says the
// reward needs the whole video. What each network then reports is its own (AdMob nothing, the
// second network the skip), and a finished video brings no box.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/sdk/FullScreenAdView.h"
#include "engine/platform/Prefs.h"
#include "loading/MessageBoxPresenter.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

class RecordingPresenter : public MessageBoxPresenter {
public:
    void Show(const std::vector<LocalizedString>& title,
              const std::vector<LocalizedString>&) override {
        titles.push_back(title.front().Item);
    }
    std::vector<std::string> titles;
};

struct VideoCase {
    const char* name;
    bool admob;
    float watchedSeconds;
    std::vector<std::string> boxes;
    std::optional<AdsResult> result;
};

class UnfinishedVideoTest : public ::testing::TestWithParam<VideoCase> {
protected:
    void SetUp() override { MessageBoxPresenter::SetCurrent(&presenter); }
    void TearDown() override { MessageBoxPresenter::SetCurrent(nullptr); }

    AdsScene ads{sdk::FillMode::Always};
    RecordingPresenter presenter;
};

TEST_P(UnfinishedVideoTest, TheUserHearsTheSameOnEitherNetwork) {
    const VideoCase& c = GetParam();
    engine::Prefs::Instance().SetString("IsAdmobNpa", "0");
    engine::Prefs::Instance().SetString("IsVendorAdsConsent", "true");
    AdsController& controller = ads.AddAdsController(Settings(c.admob, !c.admob));
    controller.StartLoadingAds();
    ads.Seconds(2.0f);
    std::optional<AdsResult> result;
    controller.ShowVideoAd([&](AdsResult reported) { result = reported; });
    ads.Frames(2);
    ASSERT_NE(ads.screen->Shown(), nullptr) << "no video on screen";

    ads.Seconds(c.watchedSeconds);
    ads.screen->Shown()->RequestClose();
    ads.Seconds(0.5f);

    EXPECT_EQ(presenter.titles, c.boxes);
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnfinishedVideoTest,
    ::testing::Values(
        VideoCase{"AdmobClosedEarly", true, 0.5f, {"Video closed early"}, std::nullopt},
        VideoCase{"VendorAdsClosedEarly", false, 0.5f, {"Video closed early"}, AdsResult::Watched},
        VideoCase{"AdmobWatched", true, 2.5f, {}, AdsResult::Watched},
        VideoCase{"VendorAdsWatched", false, 2.5f, {}, AdsResult::Watched}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace catalogue::testing
