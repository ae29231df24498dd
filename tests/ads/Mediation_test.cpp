// The per-format waterfalls: which unit serves a request, what the caller hears and which units
// load again, with and without a running cooldown; the cooldown's length on the clock; a result
// that outlives its mediation; the banner that loads first stays.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ads/BannerAdMediation.h"
#include "ads/InterAdMediation.h"
#include "ads/VideoAdMediation.h"
#include "engine/core/TaskScheduler.h"
#include "tests/ads/FakeAds.h"
#include "tests/pages/FrameFixture.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

// Puts hand-set fake units into the mediations and drives requests to their results. ShowAd either
// passes the request to a loaded unit or answers the caller at once; when the test calls Report on
// that unit, the result goes to the caller and then starts the cooldown. For full-screen ads the
// order of AddToWaterfall decides which loaded unit serves, while for banners the order of loading
// decides. The clock moves only where a test asks for frames, so a cooldown with a length above
// zero is still running right after a Report.
GeneralAdSettings CoolDowns(float inter, float video) {
    GeneralAdSettings settings;
    settings.interAdCoolDown = inter;
    settings.videoAdCoolDown = video;
    return settings;
}

struct WaterfallCase {
    const char* name;
    bool admobLoaded;
    bool vendorAdsLoaded;
    bool coolDownRunning;
    // Index of the unit that is asked to show (0 AdMob, 1 VendorAds), none when no unit is.
    std::optional<int> shownUnit;
    // What the caller hears at once; none while an ad is on screen.
    std::optional<AdsResult> immediateResult;
    // LoadAd calls expected on both units alike: a request makes both load again or neither.
    int loadsEach;
};

// FrameFixture already supplies the gtest base class, so only the parameter interface is added.
// The TEST_F tests below share this fixture without a parameter and must not call GetParam.
class WaterfallTest : public FrameFixture, public ::testing::WithParamInterface<WaterfallCase> {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Index order is the order of precedence: units[0] serves when both are loaded.
        for (auto& unit : units) {
            unit = std::make_shared<FakeAds>();
            mediation.AddToWaterfall(unit);
        }
    }

    // Runs one ad to its result, which starts the cooldown.
    void RunOneAd() {
        units[0]->loaded = true;
        // An empty callback is accepted; the result still reaches the mediation and starts the
        // cooldown.
        mediation.ShowAd(nullptr);
        units[0]->Report(AdsResult::Watched);
        // Clears what this ad left behind, so a test counts only its own request. The shows of
        // units[1] need no reset, because units[0] was loaded and took the request.
        units[0]->loaded = false;
        units[0]->shows = 0;
        units[0]->loads = 0;
        units[1]->loads = 0;
    }

    InterAdMediation mediation{CoolDowns(5.0f, 5.0f)};
    std::shared_ptr<FakeAds> units[2];
};

TEST_P(WaterfallTest, ServesTheFirstLoadedUnitOrReportsNotReady) {
    const WaterfallCase& c = GetParam();
    if (c.coolDownRunning) {
        RunOneAd();
        ASSERT_FALSE(mediation.IsCoolDownEnd());
    }
    units[0]->loaded = c.admobLoaded;
    units[1]->loaded = c.vendorAdsLoaded;
    std::vector<AdsResult> heard;
    mediation.ShowAd([&](AdsResult result) { heard.push_back(result); });

    for (int i = 0; i < 2; ++i) {
        // An empty shownUnit equals no index, so both units are then expected to have zero shows.
        EXPECT_EQ(units[i]->shows, c.shownUnit == i ? 1 : 0) << "unit " << i;
        EXPECT_EQ(units[i]->loads, c.loadsEach) << "unit " << i;
    }
    if (c.immediateResult) {
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], *c.immediateResult);
    } else {
        // The unit that was asked holds the callback until Report, so nothing may be heard yet.
        EXPECT_TRUE(heard.empty());
    }
}

// NotReady comes about in two ways. Without a cooldown it means that no unit was loaded, and both
// are told to load again. During a cooldown it comes back whatever the units hold, and no load is
// started.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterfallTest,
    ::testing::Values(
        WaterfallCase{"BothLoadedAdmobShows", true, true, false, 0, std::nullopt, 0},
        WaterfallCase{"OnlyVendorAdsLoadedItShows", false, true, false, 1, std::nullopt, 0},
        WaterfallCase{"OnlyAdmobLoadedItShows", true, false, false, 0, std::nullopt, 0},
        WaterfallCase{"NoneLoadedNotReadyAndEveryUnitLoads", false, false, false, std::nullopt,
                      AdsResult::NotReady, 1},
        WaterfallCase{"CoolDownRefusesALoadedUnit", true, true, true, std::nullopt,
                      AdsResult::NotReady, 0},
        WaterfallCase{"CoolDownWithNothingLoadedStartsNoLoad", false, false, true, std::nullopt,
                      AdsResult::NotReady, 0}),
    testsupport::ByName());

TEST_F(WaterfallTest, TheCallerHearsTheResultBeforeTheCoolDownStarts) {
    units[0]->loaded = true;
    bool coolDownEndWhenHeard = false;
    // Sampled inside the callback, where the cooldown must not have begun; once Report returns, it
    // must be running.
    mediation.ShowAd([&](AdsResult) { coolDownEndWhenHeard = mediation.IsCoolDownEnd(); });
    units[0]->Report(AdsResult::Error);
    EXPECT_TRUE(coolDownEndWhenHeard);
    EXPECT_FALSE(mediation.IsCoolDownEnd()) << "any result starts the cooldown, an error too";
}

TEST_F(WaterfallTest, TheCoolDownLastsItsSecondsOnTheUnscaledClock) {
    RunOneAd();
    // A cooldown counted in scaled time would never end from here on.
    engine::Time::SetTimeScale(0.0f);
    Frames(39);  // 4.875 s
    EXPECT_FALSE(mediation.IsCoolDownEnd());
    // A frame is 0.125 s, so 41 frames make 5.125 s, just past the 5 s cooldown.
    Frames(2);
    EXPECT_TRUE(mediation.IsCoolDownEnd());
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(WaterfallTest, TwoRequestsWhileAnAdIsUpBothGoToTheLoadedUnit) {
    units[0]->loaded = true;
    mediation.ShowAd(nullptr);
    // Not refused: no result has come, so no cooldown runs, and the unit still says it is loaded.
    mediation.ShowAd(nullptr);
    EXPECT_EQ(units[0]->shows, 2) << "the cooldown starts only with the result";
}

TEST(CoolDownTest, ACoolDownOfZeroServesTheNextRequestAtOnce) {
    InterAdMediation mediation(CoolDowns(0.0f, 5.0f));
    auto unit = std::make_shared<FakeAds>();
    unit->loaded = true;
    mediation.AddToWaterfall(unit);
    mediation.ShowAd(nullptr);
    unit->Report(AdsResult::Watched);
    // No frame passes after the result, so even a cooldown of one frame would refuse this request.
    mediation.ShowAd(nullptr);
    EXPECT_EQ(unit->shows, 2);
}

TEST(CoolDownTest, InterstitialAndRewardedCoolDownsAreIndependent) {
    const GeneralAdSettings settings = CoolDowns(5.0f, 7.5f);
    // Both mediations get the same settings, and each takes its own field from them.
    InterAdMediation inter(settings);
    VideoAdMediation video(settings);
    EXPECT_EQ(inter.CoolDownSeconds(), 5.0f);
    EXPECT_EQ(video.CoolDownSeconds(), 7.5f);
    auto interUnit = std::make_shared<FakeAds>();
    auto videoUnit = std::make_shared<FakeAds>();
    interUnit->loaded = videoUnit->loaded = true;
    inter.AddToWaterfall(interUnit);
    video.AddToWaterfall(videoUnit);
    inter.ShowAd(nullptr);
    interUnit->Report(AdsResult::Watched);
    video.ShowAd(nullptr);
    EXPECT_EQ(videoUnit->shows, 1) << "a rewarded request is not held by the interstitial cooldown";
}

TEST(CoolDownTest, AResultAfterTheMediationIsGoneIsHeardAndStartsNoCoolDown) {
    auto mediation = std::make_unique<InterAdMediation>(CoolDowns(5.0f, 5.0f));
    auto unit = std::make_shared<FakeAds>();
    unit->loaded = true;
    mediation->AddToWaterfall(unit);
    std::vector<AdsResult> heard;
    mediation->ShowAd([&](AdsResult result) { heard.push_back(result); });
    // The unit outlives the mediation here and still holds the pending callback, which must
    // therefore not depend on the mediation being alive.
    mediation.reset();
    // A cooldown is a waiting task that would write into the freed mediation when it ends.
    const std::size_t waiting = engine::TaskScheduler::Instance().WaitingCount();

    unit->Report(AdsResult::Watched);

    EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::Watched});
    // An unchanged count shows that the late result started no cooldown task.
    EXPECT_EQ(engine::TaskScheduler::Instance().WaitingCount(), waiting);
}

TEST(BannerMediationTest, TheFirstBannerToLoadIsShownAndStays) {
    BannerAdMediation mediation;
    auto admob = std::make_shared<FakeBanner>();
    auto vendorAds = std::make_shared<FakeBanner>();
    mediation.AddToWaterfall(admob);
    mediation.AddToWaterfall(vendorAds);
    // The second banner in the waterfall loads first, to show that its place there gives AdMob no
    // precedence.
    vendorAds->Load();
    admob->Load();
    EXPECT_TRUE(vendorAds->shown);
    EXPECT_FALSE(admob->shown) << "a banner that loads later stays hidden";
    EXPECT_EQ(mediation.FirstLoadedBanner(), vendorAds.get());
    vendorAds->Load();
    // Zero listeners are left after the load, so a repeated load cannot change which banner is
    // shown.
    EXPECT_EQ(vendorAds->OnLoadedEvent().Count(), 0u) << "the mediation listens once per banner";
}

}  // namespace
}  // namespace catalogue::testing
