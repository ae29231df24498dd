// The ad screen over the app: a full-screen ad takes the back key (the page below never hears
// it), an interstitial's close button comes after its delay, and a tap closes the ad.

#include "ads/sdk/AdScreen.h"

#include <gtest/gtest.h>

#include "ads/sdk/FullScreenAdView.h"
#include "app/framework/UIPagesController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

// Presents ads through the shared ad screen above two fake pages on the main page stack. A close
// reaches the fixture through the ad's callback, which appends the completed flag to `closes`, so
// the length of that list tells how often an ad closed and its values how. Time moves on only when
// a test steps the scene, and the page count shows whether a key press got past the ad.
class AdScreenTest : public ::testing::Test {
protected:
    AdScreenTest() {
        // Created after the ad screen, as in the app.
        ads.scene.CreateObject("PagesController").AddComponent<UIPagesController>();
        PageStack& main = PageStack::MainPageStack();
        main.ShowPageLast(std::make_shared<FakeSimplePage>(main, "Below", ads.journal));
        main.ShowPageLast(std::make_shared<FakeSimplePage>(main, "Top", ads.journal));
        ads.Settle();
    }

    // Both kinds get the same timings, a 1 s close delay and a 2 s reward; the waits of 1.0 and
    // 2.1 seconds in the tests depend on them.
    void Present(sdk::FullScreenKind kind) {
        sdk::FullScreenAd ad;
        ad.kind = kind;
        ad.creative = sdk::TestCreatives::Plain().creatives.front();
        ad.closeDelaySeconds = 1.0f;
        ad.rewardSeconds = 2.0f;
        ad.onClosed = [this](bool completed) { closes.push_back(completed); };
        ASSERT_TRUE(ads.screen->Present(std::move(ad)));
    }
    // The frame has to run between press and release so that the app's update sees the key down;
    // the release lets a later call count as a new press.
    void PressBack() {
        engine::Input::PressKey(engine::Key::Back);
        ads.Frame();
        engine::Input::ReleaseKey(engine::Key::Back);
    }

    AdsScene ads;
    std::vector<bool> closes;
};

TEST_F(AdScreenTest, TheBackKeyClosesARewardedVideoAndNotThePageBelow) {
    Present(sdk::FullScreenKind::Rewarded);
    PressBack();
    EXPECT_EQ(closes, std::vector<bool>{false}) << "closed before the end: nothing earned";
    ads.Settle();
    EXPECT_EQ(PageStack::MainPageStack().Count(), 2);
    PressBack();
    ads.Settle();
    EXPECT_EQ(PageStack::MainPageStack().Count(), 1) << "with the ad gone the key reaches pages";
}

TEST_F(AdScreenTest, AnInterstitialTakesTheBackKeyButClosesOnlyOnceItsButtonIsShown) {
    Present(sdk::FullScreenKind::Interstitial);
    ASSERT_FALSE(ads.screen->Shown()->IsClosable());
    PressBack();
    EXPECT_TRUE(closes.empty());
    EXPECT_EQ(PageStack::MainPageStack().Count(), 2);
    ads.Seconds(1.0f);
    ASSERT_TRUE(ads.screen->Shown()->IsClosable());
    PressBack();
    // Waiting out the 1 s delay is enough for an interstitial to report true, while a rewarded
    // video closed early reports false.
    EXPECT_EQ(closes, std::vector<bool>{true});
}

TEST_F(AdScreenTest, TheBackKeyDuringTheCountdownSaysWhenTheAdCanBeClosed) {
    Present(sdk::FullScreenKind::Interstitial);
    sdk::FullScreenAdView& ad = *ads.screen->Shown();
    auto hint = [&] {
        return ad.Object()
            .Find("SafeArea")
            ->Find("CloseHint")
            ->Find("Text")
            ->GetComponent<engine::Text>();
    };
    EXPECT_FALSE(ad.IsCloseHintShown());

    PressBack();
    ASSERT_TRUE(ad.IsCloseHintShown());
    // One frame into the 1 s delay the hint still reads 1, not 0.
    EXPECT_EQ(hint()->GetText(), "The ad can be closed in 1 s");

    ads.Seconds(1.0f);
    EXPECT_FALSE(ad.IsCloseHintShown()) << "the close button is there: no more hint";
}

TEST_F(AdScreenTest, ATapOnTheCloseButtonClosesTheAdAndASecondAdCannotCoverIt) {
    Present(sdk::FullScreenKind::Rewarded);
    sdk::FullScreenAd second;
    second.creative = sdk::TestCreatives::Plain().creatives.front();
    EXPECT_FALSE(ads.screen->Present(std::move(second)));
    ads.Seconds(2.1f);
    EXPECT_TRUE(ads.screen->Shown()->IsRewardEarned());
    auto* close = ads.screen->Shown()->Object().Find("CloseButton")->GetComponent<engine::Button>();
    close->OnClick.Raise();
    EXPECT_EQ(closes, std::vector<bool>{true});
    // The callback runs inside Raise, but the screen lets go of the ad on the next frame, so this
    // frame must come before the null check.
    ads.Frame();
    EXPECT_EQ(ads.screen->Shown(), nullptr);
}

}  // namespace
}  // namespace catalogue::testing
