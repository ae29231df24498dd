// The consent page: one switch row per network that still needs consent, AdMob's first; accepting
// stores every switch before the page tells the start-up; the rows' privacy buttons open the
// networks' addresses; the privacy-policy page closes by its apply button.

#include "ads/ConsentPage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdsToggle.h"
#include "ads/ConsentPageCreator.h"
#include "ads/ConsentPagePool.h"
#include "ads/PrivacyPolicyCreator.h"
#include "ads/PrivacyPolicyPage.h"
#include "ads/PrivacyPolicyPool.h"
#include "ads/views/ConsentPageView.h"
#include "ads/views/PrivacyPolicyPageView.h"
#include "app/MainMenuCreator.h"
#include "app/MainMenuPage.h"
#include "app/MainMenuPool.h"
#include "app/framework/InterAdRequester.h"
#include "app/views/MainMenuPageView.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

using engine::Prefs;

// Opens the consent page on the main page stack against a controller built from the given
// settings, then works it by raising button events directly. Results are read back from the rows,
// the stored preferences and the stack. What is stored before opening decides which rows appear,
// so preferences must be set first. The privacy-policy test does not use this fixture: it builds
// its own scene, with pools for the policy page and the menu.
class ConsentPageTest : public ::testing::Test {
protected:
    ConsentPageTest() {
        ads.AddPool<ConsentPagePool, ConsentPageCreator>("ConsentPages", ConsentPageViewTemplate());
    }

    // The controller comes first because the page is constructed with a reference to it, and the
    // pool that supplies the page's view was added in the constructor. Index 0 puts the page at
    // the bottom of the stack.
    std::shared_ptr<ConsentPage> Open(const GeneralAdSettings& settings) {
        AdsController& controller = ads.AddAdsController(settings);
        auto page = std::make_shared<ConsentPage>(PageStack::MainPageStack(), controller);
        PageStack::MainPageStack().ShowPageAndInsertAtIndex(page, 0);
        ads.Settle();
        return page;
    }

    // Names come back in row order, so comparing the whole list checks the order and the number of
    // rows as well as the names.
    static std::vector<std::string> RowNames(const ConsentPage& page) {
        std::vector<std::string> names;
        for (const AdsToggle* row : page.ElementsContainer().Toggles()) {
            names.push_back(row->mediatorText->GetText());
        }
        return names;
    }

    AdsScene ads;
};

TEST_F(ConsentPageTest, BothNetworksNeedingConsentGetARowEachSwitchedOnAdmobFirst) {
    auto page = Open(Settings(true, true));
    EXPECT_EQ(RowNames(*page), (std::vector<std::string>{"Admob", "VendorAds"}));
    for (const AdsToggle* row : page->ElementsContainer().Toggles()) {
        EXPECT_TRUE(row->toggle->IsOn());
    }
    const ConsentPageElementsContainer& view = page->ElementsContainer();
    // The page starts on the preview text with the switches hidden; the settings button swaps the
    // two and hides itself.
    EXPECT_TRUE(view.PreviewTextScrollRect().Object().ActiveSelf());
    EXPECT_FALSE(view.TogglesScrollRect().Object().ActiveSelf());
    view.settingsButton->OnClick.Raise();
    EXPECT_FALSE(view.PreviewTextScrollRect().Object().ActiveSelf());
    EXPECT_FALSE(view.settingsButton->Object().ActiveSelf());
    EXPECT_TRUE(view.TogglesScrollRect().Object().ActiveSelf());
}

TEST_F(ConsentPageTest, ANetworkWithAStoredChoiceGetsNoRow) {
    // "1" is what a switched-off AdMob row stores, so a refusal counts as a choice just as consent
    // does.
    Prefs::Instance().SetString("IsAdmobNpa", "1");
    EXPECT_EQ(RowNames(*Open(Settings(true, true))), std::vector<std::string>{"VendorAds"});
}

TEST_F(ConsentPageTest, ADisabledNetworkGetsNoRow) {
    EXPECT_EQ(RowNames(*Open(Settings(false, true))), std::vector<std::string>{"VendorAds"});
}

TEST_F(ConsentPageTest, AcceptingStoresEverySwitchBeforeThePageTellsTheStartUp) {
    auto page = Open(Settings(true, true));
    page->ElementsContainer().Toggles().front()->toggle->SetIsOn(false);
    std::string storedWhenAccepted;
    // The handler reads the preference while the event is being raised. Were the switches stored
    // after the event, it would see the fallback "none".
    page->OnAcceptButtonClick.Subscribe(
        [&] { storedWhenAccepted = Prefs::Instance().GetString("IsAdmobNpa", "none"); });
    page->ElementsContainer().AcceptButton().OnClick.Raise();
    // The two keys run in opposite senses: AdMob's switch turned off stores "1", while the other
    // network's switch left on stores "true".
    EXPECT_EQ(storedWhenAccepted, "1");
    EXPECT_EQ(Prefs::Instance().GetString("IsVendorAdsConsent"), "true");
}

TEST_F(ConsentPageTest, APrivacyButtonOpensItsNetworksAddressAndChangesNothing) {
    auto page = Open(Settings(true, true));
    std::vector<std::string> opened;
    // The handler is global and refers to the local `opened`, so it must be removed before this
    // test returns. The loop in between has no ASSERT that could leave early.
    engine::UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const AdsToggle* row : page->ElementsContainer().Toggles()) {
        row->privacyPolicyButton->OnClick.Raise();
    }
    engine::UrlOpener::SetHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://admob.example/privacy",
                                                "https://vendorads.example/privacy"}));
    // Reading a policy is no choice: nothing is stored until the accept button is pressed.
    EXPECT_FALSE(Prefs::Instance().HasKey("IsAdmobNpa"));
}

TEST_F(ConsentPageTest, TheBackKeyDoesNotLeaveAnEmptyScreen) {
    auto page = Open(Settings(true, true));
    page->OnEscape();
    EXPECT_EQ(PageStack::MainPageStack().Top(), page);
}

TEST_F(ConsentPageTest, ARowForNoKnownNetworkFailsWithItsMessage) {
    auto page = Open(Settings(true, true));
    AdsToggle& row = *page->ElementsContainer().Toggles().front();
    // 7 matches no known network. The row was valid when built, so the errors below come from the
    // calls made after this change.
    row.Mediator = static_cast<AdsMediator>(7);
    try {
        row.GetMediator();
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Неизвестный медиатор рекламы");
    }
    EXPECT_THROW(row.Initialize(), std::invalid_argument);
    EXPECT_THROW(row.OpenPrivacyPolicyLink(), std::invalid_argument);
}

// Stands in for the real requester and counts the requests, so a test can tell that a page's close
// asked for no ad.
class CountingRequester : public InterAdRequester {
public:
    int requests = 0;
    void RequestInterAd() override { ++requests; }
};

TEST(PrivacyPolicyPageTest, ApplyClosesThePageAndTheMenuButtonOpensTheMenuOverIt) {
    AdsScene ads;
    ads.AddPool<PrivacyPolicyPool, PrivacyPolicyCreator>("PrivacyPages",
                                                         PrivacyPolicyPageViewTemplate());
    ads.AddPool<MainMenuPool, MainMenuCreator>("MainMenu", MainMenuPageViewTemplate());
    CountingRequester requester;
    // The current requester is a raw pointer to a local, so it is cleared at the end. The checks
    // in between are EXPECTs, which carry on after a failure and still reach that reset.
    InterAdRequester::SetCurrent(&requester);
    auto host = ads.OpenHost();
    auto page = std::make_shared<PrivacyPolicyPage>(ads.stack);
    ads.stack.ShowPageLast(page);
    ads.Settle();
    int menuRequests = 0;
    page->OnBackButtonClick.Subscribe([&] { ++menuRequests; });
    // One click does two things: it raises the page's own event and puts the main menu on top,
    // which is why the menu's pool is needed here.
    page->ElementsContainer().BackButton().OnClick.Raise();
    EXPECT_EQ(menuRequests, 1);
    EXPECT_NE(std::dynamic_pointer_cast<MainMenuPage>(ads.stack.Top()), nullptr);
    EXPECT_TRUE(page->IsInStack()) << "the page stays below the menu";
    ads.stack.HideLastPage();
    ads.Settle();
    EXPECT_EQ(ads.stack.Top(), page);
    // Counting restarts here so that requests made while the menu opened and closed do not mix
    // with those of the apply button.
    requester.requests = 0;
    page->ElementsContainer().ApplyButton().OnClick.Raise();
    // No Settle is needed before this check: the stack already has the host on top when Raise
    // returns.
    EXPECT_EQ(ads.stack.Top(), host);
    EXPECT_EQ(requester.requests, 0) << "the policy is no natural break: its close asks for no ad";
    InterAdRequester::SetCurrent(nullptr);
}

}  // namespace
}  // namespace catalogue::testing
