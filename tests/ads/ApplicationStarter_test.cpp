// The start-up from launch: the consent page first when a network needs consent (nothing loads
// until the user accepts), else the start loading page at once; then the wait for the first
// interstitial and, on its success, the interstitial over the add-on list that replaces the stack.

#include "app/ApplicationStarter.h"

#include <gtest/gtest.h>

#include "ads/ConsentPage.h"
#include "ads/ConsentPageCreator.h"
#include "ads/ConsentPagePool.h"
#include "ads/views/ConsentPageView.h"
#include "app/StartLoadingPage.h"
#include "app/StartLoadingPageCreator.h"
#include "app/StartLoadingPagePool.h"
#include "app/views/StartLoadingPageView.h"
#include "data/AddonPageDataElementsContainer.h"
#include "data/AddonPageDataStorage.h"
#include "engine/ui/Button.h"
#include "pages/AddonsListPage.h"
#include "pages/AddonsListPageCreator.h"
#include "pages/AddonsListPagePool.h"
#include "pages/views/AddonsListPageView.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

// The cast gives null for a page of another type, so this is an exact question about the top page,
// whatever lies below it.
template <class Page>
bool TopIs() {
    return std::dynamic_pointer_cast<Page>(PageStack::MainPageStack().Top()) != nullptr;
}

// Sets up the pools for the three pages the start-up can show, and the data records; each test
// stores its consent choices before calling Start.
class ApplicationStarterTest : public ::testing::Test {
protected:
    // The fill is chosen here because the scene installs the simulator while it is being
    // constructed.
    explicit ApplicationStarterTest(sdk::FillMode fill = sdk::FillMode::Always) : ads(fill) {
        ads.AddPool<ConsentPagePool, ConsentPageCreator>("ConsentPages", ConsentPageViewTemplate());
        ads.AddPool<StartLoadingPagePool, StartLoadingPageCreator>("StartPages",
                                                                   StartLoadingPageViewTemplate());
        ads.AddPool<AddonsListPagePool, AddonsListPageCreator>("ListPages",
                                                               AddonsListPageViewTemplate());
        records = ads.scene.CreateObject("Records").AddComponent<AddonPageDataElementsContainer>();
    }

    // The starter gets its references before the frame is run, since the start-up happens in that
    // frame. On return the first page is up, and if no consent was needed the loading has begun.
    ApplicationStarter& Start(const GeneralAdSettings& settings) {
        AdsController& controller = ads.AddAdsController(settings);
        starter = ads.scene.CreateObject("Starter").AddComponent<ApplicationStarter>();
        starter->adsController = &controller;
        starter->addonPagesDataElementsContainer = records;
        ads.Frame();
        return *starter;
    }

    AdsScene ads;
    AddonPageDataElementsContainer* records = nullptr;
    ApplicationStarter* starter = nullptr;
};

// Covers both sides of the consent: before it no request leaves and there is no loader; after it
// the choices are stored, the page is replaced and loading runs.
TEST_F(ApplicationStarterTest, WithConsentNeededNothingLoadsUntilTheUserAccepts) {
    Start(Settings(true, true));
    ASSERT_TRUE(TopIs<ConsentPage>());
    EXPECT_EQ(PageStack::MainPageStack().Count(), 1);
    // Three times the load time, so a request sent by mistake would be seen.
    ads.Seconds(3.0f);
    EXPECT_TRUE(sdk::AdSimulator::Admob().Requests().empty());
    EXPECT_EQ(starter->StartLoader(), nullptr);

    // The static cast is allowed because the assertion above has proved the page's type.
    auto consent = std::static_pointer_cast<ConsentPage>(PageStack::MainPageStack().Top());
    // No frame runs between this click and the checks, so storing the choices, changing the page
    // and sending the requests all happen inside the click.
    consent->ElementsContainer().AcceptButton().OnClick.Raise();
    EXPECT_EQ(engine::Prefs::Instance().GetString("IsAdmobNpa"), "0");
    EXPECT_EQ(engine::Prefs::Instance().GetString("IsVendorAdsConsent"), "true");
    ASSERT_TRUE(TopIs<StartLoadingPage>());
    EXPECT_EQ(PageStack::MainPageStack().Count(), 1) << "the loading page replaces the stack";
    EXPECT_FALSE(sdk::AdSimulator::Admob().Requests().empty());
    ASSERT_NE(starter->StartLoader(), nullptr);
    EXPECT_TRUE(starter->StartLoader()->IsLoading());
}

TEST_F(ApplicationStarterTest, WithoutConsentNeededTheLoadingPageComesFirst) {
    // The stored choice does two things: it makes the consent page unnecessary, with the other
    // network disabled, and it travels with the requests as the "npa" extra.
    engine::Prefs::Instance().SetString("IsAdmobNpa", "1");
    Start(Settings(true, false));
    ASSERT_TRUE(TopIs<StartLoadingPage>());
    EXPECT_EQ(sdk::AdSimulator::Admob().Requests().back().extras.at("npa"), "1");
}

// Checks the hand-over at the moment of success. The flag is set inside the event, so it holds
// only if the list is already on top and the ad already shown while the handlers run, not some
// frames later.
TEST_F(ApplicationStarterTest, TheFirstInterstitialIsShownOverTheListThatReplacesTheStack) {
    engine::Prefs::Instance().SetString("IsAdmobNpa", "0");
    Start(Settings(true, false));
    bool allThreeDone = false;
    starter->StartLoader()->OnSuccessLoadEnd().Subscribe([&] {
        // Runs after the starter's three handlers: all three have done their part.
        allThreeDone = TopIs<AddonsListPage>() && ads.screen->Shown() != nullptr;
    });
    // 54 frames, still before the ad's load time of 1 s; the 12 frames that follow bring the total
    // to 66 and so past it.
    ads.Seconds(0.9f);
    EXPECT_TRUE(TopIs<StartLoadingPage>());
    ads.Seconds(0.2f);  // the ad loaded at 1 s and the wait checks at the end of its first second
    EXPECT_TRUE(allThreeDone);
    ASSERT_TRUE(TopIs<AddonsListPage>());
    EXPECT_EQ(PageStack::MainPageStack().Count(), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the interstitial is up";
}

// The test framework creates a fixture without arguments, so another fill mode needs a fixture of
// its own that passes it on.
class StarterWithoutFillTest : public ApplicationStarterTest {
protected:
    StarterWithoutFillTest() : ApplicationStarterTest(sdk::FillMode::Never) {}
};

TEST_F(StarterWithoutFillTest, NoAdWithinTheLimitStillReachesTheListWithoutAnAd) {
    // Both choices are stored so that no consent page holds up the start and the wait begins at
    // once.
    engine::Prefs::Instance().SetString("IsAdmobNpa", "0");
    engine::Prefs::Instance().SetString("IsVendorAdsConsent", "true");
    Start(Settings(true, true));
    // 6.9 s and then 0.2 s bracket the limit of 7 s: the loading page is still up just before it
    // and the list is there just after.
    ads.Seconds(6.9f);
    EXPECT_TRUE(TopIs<StartLoadingPage>());
    ads.Seconds(0.2f);
    ASSERT_TRUE(TopIs<AddonsListPage>());
    EXPECT_EQ(ads.screen->Shown(), nullptr);
    // No interstitial was shown, so time must be running; a scale of 0 here would leave the list
    // frozen.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace catalogue::testing
