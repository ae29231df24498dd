// Native ads: the facade's controller fills views in the order they ask and ads arrive, a tapped
// ad's view waits again for the next one, a covered element takes no tap, the list places a view
// after every fifth card, and the pool never runs out.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/admob/NativeAdController.h"
#include "ads/sdk/admob/AdLoader.h"
#include "ads/sdk/admob/NativeAd.h"
#include "app/framework/DialogueBox.h"
#include "app/framework/DialogueBoxCreator.h"
#include "app/framework/DialogueBoxPool.h"
#include "app/framework/ImageController.h"
#include "app/framework/NativeAdBoxColliderDisabler.h"
#include "app/framework/NativeComponentsContainer.h"
#include "app/framework/RoundingLoadingElement.h"
#include "app/framework/views/DialogueBoxView.h"
#include "app/framework/views/NativeAdView.h"
#include "data/AddonPageDataStorage.h"
#include "data/Favourites.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "pages/AddonPage.h"
#include "pages/AddonPageCreator.h"
#include "pages/AddonPagePool.h"
#include "pages/AddonsListCard.h"
#include "pages/AddonsListDynamicScrollRectWithNative.h"
#include "pages/AddonsListPage.h"
#include "pages/AddonsListPageCreator.h"
#include "pages/AddonsListPagePool.h"
#include "pages/NativeContainersCreator.h"
#include "pages/NativeContainersPool.h"
#include "pages/views/AddonPageView.h"
#include "pages/views/AddonsListPageView.h"
#include "tests/ads/AdsScene.h"
#include "tests/pages/ScriptedAddonRecord.h"
#include "tests/pages/ScriptedPageRecord.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using AD::Admob::NativeAdController;

// Only headline, body and call to action are filled; tests rely on the other fields staying at
// their defaults. `clicks` is kept as a pointer inside the ad's callback, so the counter must live
// as long as the ad can be tapped. With null, clicks go uncounted.
std::shared_ptr<sdk::admob::NativeAd> Ad(const std::string& headline, int* clicks = nullptr) {
    sdk::TestCreative creative;
    creative.headline = headline;
    creative.body = "Body of " + headline;
    creative.callToAction = "Install";
    return std::make_shared<sdk::admob::NativeAd>(creative, nullptr, [clicks] {
        if (clicks != nullptr) {
            ++*clicks;
        }
    });
}

// The tests never ask this loader to load. It is passed to the controller's callbacks as the
// source of an ad.
sdk::admob::AdLoader Loader() {
    return sdk::admob::AdLoader::Builder("test-native").ForNativeAd().Build();
}

class NativeAdsTest : public testing::LanguageFixture, protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // With loads set never to fill, ads come only from the tests themselves, through
        // OnNativeAdLoaded or RegisterNativeAd, so their order is known.
        world = std::make_unique<testing::AdsScene>(sdk::FillMode::Never);
        ads = &world->AddAdsController(testing::Settings(true, false));
        engine::GameObject& pool = world->scene.CreateObject("NativeContainersPool");
        pool.AddComponent<NativeContainersPool>();
        pool.AddComponent<NativeContainersCreator>()->nativeTemplate = NativeAdViewTemplate();
        canvas = &world->scene.CreateObject("List");
        // Order 1 leaves room for the cover tests to put a canvas above it at 2 or below it at 0.
        canvas->AddComponent<engine::Canvas>()->SetSortingOrder(1);
    }
    void TearDown() override {
        // The scene goes first, so that faults reported while it is torn down are caught by the
        // check as well. The message reads front() only when the check fails, that is, when there
        // is an entry to read.
        world.reset();
        // Failed loads are logged as warnings; anything reported is a fault.
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }
    // Lets the pointer gestures advance this fixture's scene, so that a Tap and the tests share
    // the same frames.
    void Frame() override { world->Frame(); }

    NativeAdController& Controller() { return ads->GetAdmobController().GetNativeAdController(); }
    // A view from the pool on the list canvas, `top` pixels below the screen's top.
    NativeComponentsContainer& View(float top = 100.0f) {
        NativeComponentsContainer& view = NativeContainersPool::Pool->GetFree();
        view.Object().SetParent(canvas, engine::ParentPlacement::KeepLocal);
        engine::RectTransform& rect = view.Transform();
        // Anchor and pivot are both the top centre, so the anchored position is that of the view's
        // top edge. The y axis points up, hence the minus: a `top` of 900 gives y = -900.
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetAnchoredPosition({0.0f, -top});
        return view;
    }
    static std::string Headline(const NativeComponentsContainer& view) {
        // A hidden headline reads as "(none)", so text left in an element that is not shown cannot
        // pass for an ad.
        return view.headlineText->Object().ActiveSelf() ? view.headlineText->GetText() : "(none)";
    }

    std::unique_ptr<testing::AdsScene> world;
    // The scene in `world` owns the canvas, and the controller was added to that scene too;
    // neither pointer may be used once TearDown has reset `world`.
    AdsController* ads = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(NativeAdsTest, ViewsAreFilledInTheOrderTheyAskAndAdsArrive) {
    NativeComponentsContainer& first = View();
    NativeComponentsContainer& second = View(900.0f);
    world->Frames(2);
    EXPECT_EQ(Controller().WaitingViews(), 2u) << "the views did not register";
    EXPECT_TRUE(first.loadingElement->Object().ActiveSelf()) << "no spinner while waiting";

    // One loader for each ad, because a click is reported by loader: passing loaders[0] later
    // means the click was on "Ad 1".
    const sdk::admob::AdLoader loaders[] = {Loader(), Loader(), Loader()};
    Controller().OnNativeAdLoaded(loaders[0], {Ad("Ad 1")});
    Controller().OnNativeAdLoaded(loaders[1], {Ad("Ad 2")});
    Controller().OnNativeAdLoaded(loaders[2], {Ad("Ad 3")});
    world->Frames(2);

    EXPECT_EQ(Headline(first), "Ad 1");
    EXPECT_EQ(Headline(second), "Ad 2");
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_FALSE(first.loadingElement->Object().ActiveSelf());
    // Three ads for two views leave one queued, and the third view takes it below without a new
    // load.
    EXPECT_EQ(Controller().WaitingAds(), 1u);

    NativeComponentsContainer& third = View(1700.0f);
    world->Frames(2);
    EXPECT_EQ(Headline(third), "Ad 3") << "a waiting ad goes to the next view that asks";

    // A tap on the first view's ad: it waits again and takes the next ad that arrives.
    Controller().OnNativeAdClicked(loaders[0]);
    // No frame runs between the click and these checks: the click callback itself must put the
    // view back to waiting.
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_TRUE(first.loadingElement->Object().ActiveSelf());
    Controller().OnNativeAdLoaded(Loader(), {Ad("Ad 4")});
    world->Frames(2);
    EXPECT_EQ(Headline(first), "Ad 4");
    // Only the view whose ad was clicked is filled again.
    EXPECT_EQ(Headline(second), "Ad 2");
}

TEST_F(NativeAdsTest, AnAdWithoutSomeTextLeavesThatElementHidden) {
    NativeComponentsContainer& view = View();
    world->Frames(2);
    // Ad() sets a body and a call to action as well, whatever the headline says; what is absent
    // here is the advertiser and the icon.
    Controller().OnNativeAdLoaded(Loader(), {Ad("Only a headline")});
    world->Frames(2);

    EXPECT_TRUE(view.headlineText->Object().ActiveSelf());
    EXPECT_FALSE(view.advertiserText->Object().ActiveSelf()) << "an empty advertiser showed";
    EXPECT_FALSE(view.iconTexture->Object().ActiveSelf()) << "a missing icon showed";
    EXPECT_TRUE(view.buttonImageObject->ActiveSelf());
}

// Where a covering panel on layer 8 lies: above the ad's canvas, below it, or on the same canvas
// drawn before or after the ad.
enum class Cover { HigherCanvas, LowerCanvas, SameCanvasAfter, SameCanvasBefore };

struct CoverCase {
    const char* name;
    Cover cover;
    bool blocksTheTap;
};

void PrintTo(const CoverCase& cover, std::ostream* out) {
    *out << cover.name;
}

class NativeAdCoverTest : public NativeAdsTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(NativeAdCoverTest, ACoveredElementTakesNoTap) {
    // The panel takes no touches itself: only the tap areas can keep the tap from the ad.
    engine::GameObject* holder = canvas;
    engine::GameObject* other = nullptr;
    if (GetParam().cover == Cover::HigherCanvas || GetParam().cover == Cover::LowerCanvas) {
        other = &world->scene.CreateObject("Panel canvas");
        // The ad's canvas sorts at 1, so 2 draws the panel over the ad and 0 draws it under.
        other->AddComponent<engine::Canvas>()->SetSortingOrder(
            GetParam().cover == Cover::HigherCanvas ? 2 : 0);
        holder = other;
    }
    engine::GameObject& panel = world->scene.CreateObject("Panel", holder);
    // Stretched over its whole parent, the panel overlaps the ad wherever the view stands, so only
    // the drawing order decides the outcome.
    engine::Stretch(panel.Transform());
    // The layer and the collider are all the panel has: they are what marks it as a cover for the
    // ad's tap areas.
    panel.SetLayer(NativeAdBoxColliderDisabler::NativeDisablerLayer);
    panel.AddComponent<engine::BoxCollider2D>();
    NativeComponentsContainer& view = View();
    // Sibling order can be set only now that the view is on the canvas too. The panel was created
    // before it, so it has to be moved to the end to be drawn after the ad. The two cases with
    // their own canvas need neither move.
    if (GetParam().cover == Cover::SameCanvasAfter) {
        panel.SetAsLastSibling();
    } else if (GetParam().cover == Cover::SameCanvasBefore) {
        panel.SetAsFirstSibling();
    }
    int clicks = 0;
    world->Frames(2);
    // Registered on the view directly, bypassing the controller's queue. The frames that follow
    // give the physics contacts time to reach the tap areas.
    view.RegisterNativeAd(Ad("Covered?", &clicks));
    world->Frames(3);

    Tap(view.headlineText->Transform().WorldRect().Center());
    world->Frames(2);

    EXPECT_EQ(clicks, GetParam().blocksTheTap ? 0 : 1);
    const auto& disablers = view.Disablers();
    ASSERT_FALSE(disablers.empty());
    // The collider is checked beside the click count, since a count of 0 alone could also mean
    // that the tap missed the headline.
    EXPECT_EQ(view.headlineText->GetComponent<engine::BoxCollider2D>()->Enabled(),
              !GetParam().blocksTheTap);

    // Hiding the panel ends its contact, and a tap area that was switched off has to come back by
    // itself. In the two uncovered cases it simply has to stay on.
    panel.SetActive(false);
    world->Frames(2);
    EXPECT_TRUE(view.headlineText->GetComponent<engine::BoxCollider2D>()->Enabled())
        << "the tap area stayed off after the panel went";
}

// The tap is blocked exactly where the panel is drawn after the ad, be it by canvas order or by
// sibling order.
INSTANTIATE_TEST_SUITE_P(
    NativeAds, NativeAdCoverTest,
    ::testing::Values(CoverCase{"HigherCanvas", Cover::HigherCanvas, true},
                      CoverCase{"LowerCanvas", Cover::LowerCanvas, false},
                      CoverCase{"SameCanvasAfter", Cover::SameCanvasAfter, true},
                      CoverCase{"SameCanvasBefore", Cover::SameCanvasBefore, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(NativeAdsTest, TheFreedViewKeepsItsAdAndItsTapAreasComeBackOn) {
    NativeComponentsContainer& view = View();
    world->Frames(2);
    Controller().OnNativeAdLoaded(Loader(), {Ad("Kept")});
    world->Frames(2);
    // Pretends that three covers lie over each tap area, with no panel in the scene that could
    // take the count down again. The zeros read at the end can therefore come only from the trip
    // through the pool.
    for (NativeAdBoxColliderDisabler* disabler : view.Disablers()) {
        disabler->SetCountOfDisablers(3);
    }

    NativeContainersPool::Pool->SetFree(view);
    NativeComponentsContainer& again = NativeContainersPool::Pool->GetFree();

    EXPECT_EQ(&again, &view) << "the pool built a new view while one was free";
    // No further ad was sent, so the headline shows that freeing a view does not clear its ad.
    EXPECT_EQ(Headline(again), "Kept");
    for (NativeAdBoxColliderDisabler* disabler : again.Disablers()) {
        EXPECT_EQ(disabler->CountOfDisablers(), 0);
    }
}

TEST_F(NativeAdsTest, AViewFreedUnderACoverTakesTapsWhenItComesBack) {
    engine::GameObject& cover = world->scene.CreateObject("Cover canvas");
    cover.AddComponent<engine::Canvas>()->SetSortingOrder(2);
    engine::GameObject& panel = world->scene.CreateObject("Panel", &cover);
    engine::Stretch(panel.Transform());
    panel.SetLayer(NativeAdBoxColliderDisabler::NativeDisablerLayer);
    panel.AddComponent<engine::BoxCollider2D>();
    NativeComponentsContainer& view = View();
    int clicks = 0;
    world->Frames(2);
    view.RegisterNativeAd(Ad("Freed under a cover", &clicks));
    world->Frames(3);
    // The view must really be covered when it is freed, or the tap at the end would prove nothing.
    ASSERT_FALSE(view.headlineText->GetComponent<engine::BoxCollider2D>()->Enabled());

    // The pool forgets the covers; the contacts that end with the view's leaving must not count.
    NativeContainersPool::Pool->SetFree(view);
    // These frames run with the view in the pool and the panel still active, so the contacts end
    // after the counts were reset.
    world->Frames(2);
    // Hidden before the view returns, so no cover is left and any count other than zero is a stale
    // one.
    panel.SetActive(false);
    NativeComponentsContainer& again = View();
    world->Frames(3);

    for (NativeAdBoxColliderDisabler* disabler : again.Disablers()) {
        EXPECT_EQ(disabler->CountOfDisablers(), 0);
    }
    // The counter belongs to the ad registered before the view was freed, so one click shows both
    // that the ad was kept and that it can be tapped again.
    Tap(again.headlineText->Transform().WorldRect().Center());
    world->Frames(2);
    EXPECT_EQ(clicks, 1) << "the tap areas stayed off after the view came back";
}

TEST_F(NativeAdsTest, ASecondPoolInTheSceneIsAFault) {
    engine::GameObject& second = world->scene.CreateObject("SecondPool");
    second.AddComponent<NativeContainersPool>();
    // The first pool comes from SetUp, so adding the component a second time is enough to raise
    // the fault, and it must be raised once.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front(), "Can not be 2 NativeContainersPool");
    // The fault was expected here; left in the list, it would fail the check in TearDown.
    reported.clear();
}

// The list with native ads over scripted records, the pool in its scene.
class NativeListTest : public NativeAdsTest {
protected:
    void SetUp() override {
        NativeAdsTest::SetUp();
        world->AddPool<AddonsListPagePool, AddonsListPageCreator>("AddonsListPagePool",
                                                                  AddonsListPageViewTemplate());
        std::vector<std::shared_ptr<AddonPageData>> owned;
        // Thirty records numbered from 0 to 29, so a record's number is also its index in the full
        // list.
        for (int i = 0; i < 30; ++i) {
            owned.push_back(std::make_shared<testing::ScriptedAddonRecord>(
                i, testing::Arrival::WhenAsked, testing::Arrival::WhenAsked));
        }
        storage.SetAddonPageData(std::move(owned));
        page = std::make_shared<AddonsListPage>(world->stack, storage);
        world->stack.ShowPageLast(page);
        world->Settle();
    }
    void TearDown() override {
        // The page was built on the stack inside `world`, so the fixture lets go of it before the
        // base class destroys that world.
        page.reset();
        NativeAdsTest::TearDown();
    }

    AddonsListDynamicScrollRectWithNative& List() {
        return *world->scene.Find("AddonsListPage")
                    ->Find("AddonsList")
                    ->GetComponent<AddonsListDynamicScrollRectWithNative>();
    }
    // The content's shown children: card numbers, "ad" for a native view.
    std::vector<std::string> Order() {
        std::vector<std::string> order;
        engine::GameObject& content = *world->scene.Find("AddonsListPage")->Find("Content");
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            engine::GameObject& child = content.Child(i);
            if (!child.ActiveSelf()) {
                continue;
            }
            // Children that are neither an ad nor a card add nothing to the order.
            if (child.GetComponent<NativeComponentsContainer>() != nullptr) {
                order.push_back("ad");
            } else if (const auto* card = child.GetComponent<AddonsListCard>()) {
                // The cast holds because SetUp fills the storage with ScriptedAddonRecord objects
                // and nothing else.
                order.push_back(std::to_string(
                    static_cast<const testing::ScriptedAddonRecord&>(*card->GetAddonPageData())
                        .Number));
            }
        }
        return order;
    }
    // The velocity is set anew before each frame, so the scroll's own slowing down does not add up
    // and the distance depends on speed and frames. A positive speed goes on to later cards, a
    // negative one back up. On return the scene has settled.
    void Glide(float speed, int frames) {
        auto* scroll = world->scene.Find("AddonsList")->GetComponent<engine::ScrollRect>();
        for (int i = 0; i < frames; ++i) {
            scroll->SetVelocity({0.0f, speed});
            world->Frame();
        }
        world->Settle();
    }

    AddonPageDataStorage storage{[] { return 1u; }};
    std::shared_ptr<AddonsListPage> page;
};

// Whether the shown children put an ad right after every fifth card and nowhere else.
bool AdsFollowEveryFifthCard(const std::vector<std::string>& order) {
    // Cards count from 0, so the fifth ones are 4, 9, 14 and so on: (4 + 1) % 5 is 0. The order 3,
    // 4, ad, 5 passes; 3, ad, 4 fails, as (3 + 1) % 5 is 4. A fifth card that ends the list passes
    // without an ad, since nothing shown follows it.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == "ad") {
            // An ad with no card right before it fails, whether it comes first or after another
            // ad. These tests also keep std::stoi from being given "ad", on which it would throw.
            if (i == 0 || order[i - 1] == "ad" || (std::stoi(order[i - 1]) + 1) % 5 != 0) {
                return false;
            }
        } else if ((std::stoi(order[i]) + 1) % 5 == 0 && i + 1 < order.size() &&
                   order[i + 1] != "ad") {
            return false;
        }
    }
    return true;
}

TEST_F(NativeListTest, AnAdFollowsEveryFifthCardAndComesBackWithItsCard) {
    bool sawFourAdFive = false;
    for (float speed : {1500.0f, 1500.0f, 1500.0f, 1500.0f, 1500.0f, -1500.0f, -1500.0f, -1500.0f,
                        -1500.0f, -1500.0f}) {
        Glide(speed, 20);
        const std::vector<std::string> order = Order();
        ASSERT_TRUE(AdsFollowEveryFifthCard(order)) << ::testing::PrintToString(order);
        // An ad's key is the index of the card it stands before: the ad between cards 4 and 5 has
        // key 5, the next one key 10.
        for (const auto& [key, view] : List().NativeInUse()) {
            EXPECT_EQ(key % 5, 0) << key;
        }
        const auto four = std::find(order.begin(), order.end(), "4");
        // Looked for only on the way up, where card 4 and its ad have to be put back after
        // scrolling away. Not every stop shows card 4, so the result is gathered over the glides.
        if (speed < 0.0f && four != order.end() && four + 2 < order.end()) {
            sawFourAdFive = sawFourAdFive || (*(four + 1) == "ad" && *(four + 2) == "5");
        }
    }
    EXPECT_TRUE(sawFourAdFive) << "scrolling back up never showed card 4, its ad and card 5";
}

TEST_F(NativeListTest, AnUnfilledAdTakesNoRoomAndAFilledOneGrowsWithoutMovingTheCardsAbove) {
    engine::GameObject& content = *world->scene.Find("AddonsListPage")->Find("Content");
    auto cardTop = [&content](int number) {
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            const auto* card = content.Child(i).GetComponent<AddonsListCard>();
            if (card != nullptr && content.Child(i).ActiveSelf() &&
                static_cast<const testing::ScriptedAddonRecord&>(*card->GetAddonPageData())
                        .Number == number) {
                const engine::Rect rect = card->Transform().WorldRect();
                // The rect's y is its bottom edge, so the height is added to get the top.
                return rect.y + rect.height;
            }
        }
        // Stands for a card that is not among the shown children.
        return -1.0f;
    };
    // An ad with its two cards before and the card after it on hand.
    int key = -1;
    NativeComponentsContainer* placed = nullptr;
    for (int glide = 0; glide < 5 && placed == nullptr; ++glide) {
        Glide(1500.0f, 20);
        for (const auto& [placedKey, placedView] : List().NativeInUse()) {
            // For key 5 this asks for cards 3 and 5; card 4 lies between them and is then shown as
            // well. The test needs all three to compare the step across the ad with a step that
            // has no ad in it.
            if (cardTop(placedKey - 2) != -1.0f && cardTop(placedKey) != -1.0f) {
                key = placedKey;
                placed = placedView;
                break;
            }
        }
    }
    ASSERT_NE(placed, nullptr) << ::testing::PrintToString(Order());
    NativeComponentsContainer& view = *placed;
    // The ad follows card key - 1 and stands before card key.
    const float gap = cardTop(key - 1) - cardTop(key);
    EXPECT_EQ(view.Transform().Size().y, 0.0f) << "an empty ad card stands in the list";
    EXPECT_EQ(gap, cardTop(key - 2) - cardTop(key - 1)) << "the empty ad keeps room";
    const float aboveGap = cardTop(key - 2) - cardTop(key - 1);

    // At rest, so that only the ad can move anything.
    world->scene.Find("AddonsList")->GetComponent<engine::ScrollRect>()->StopMovement();
    world->Frames(2);
    const float aboveTop = cardTop(key - 2);
    Controller().OnNativeAdLoaded(Loader(), {Ad("Arrived")});
    // Enough frames for the ad to reach the view and for the list to finish laying out its new
    // height.
    world->Frames(60);

    const float height = view.Transform().Size().y;
    // A card's step is its height and the spacing: the ad's own height is more.
    EXPECT_GT(height, gap) << "the filled ad did not grow to its height";
    EXPECT_EQ(cardTop(key - 2) - cardTop(key - 1), aboveGap);
    EXPECT_NEAR(cardTop(key - 2), aboveTop, 0.5f) << "the cards above the ad moved";
}

TEST_F(NativeListTest, RemovingACardReturnsOnlyTheAdThatFollowsIt) {
    Glide(3000.0f, 25);
    ASSERT_FALSE(List().NativeInUse().empty());
    // The last ad in use. With key 10 it stands after card 9: index 9 must leave the count alone,
    // and index 10 must lower it by one.
    const int key = List().NativeInUse().back().first;
    const std::size_t before = List().NativeInUse().size();

    List().RemoveNativeByIndex(key - 1);
    EXPECT_EQ(List().NativeInUse().size(), before) << "the ad before the card's was returned";
    List().RemoveNativeByIndex(key);
    EXPECT_EQ(List().NativeInUse().size(), before - 1);
}

TEST_F(NativeListTest, UnstarringOnTheFavouritesTakesTheCardOutAtOnceKeepingThePlaceAndTheAds) {
    // Every other record starred: the favourites' indices differ from the records' numbers.
    std::vector<std::string> starred;
    for (const auto& record : storage.GetAddonPageData()) {
        auto& scripted = static_cast<testing::ScriptedAddonRecord&>(*record);
        // Stars are stored by key, so each record gets its own before any is starred. The even
        // numbers from 0 to 28 are starred, fifteen of the thirty.
        scripted.key = "addon-" + std::to_string(scripted.Number);
        if (scripted.Number % 2 == 0) {
            Favourites::Instance().Set(scripted.key, true);
            starred.push_back(scripted.key);
        }
    }
    auto favourites = std::make_shared<AddonsListPage>(world->stack, storage,
                                                       AddonsListPage::Content::Favourites);
    world->stack.ShowPageLast(favourites);
    world->Settle();
    // The full list's page is still on the stack and has an AddonsList too, so the search starts
    // from the favourites' own root.
    auto& list = *world->scene.Find("FavouritesList")
                      ->Find("AddonsList")
                      ->GetComponent<AddonsListDynamicScrollRectWithNative>();
    auto* scroll =
        world->scene.Find("FavouritesList")->Find("AddonsList")->GetComponent<engine::ScrollRect>();
    // Glide() looks for AddonsList in the whole scene and so is not tied to the favourites; the
    // speed is set on their own scroll instead.
    for (int i = 0; i < 60; ++i) {
        scroll->SetVelocity({0.0f, 3000.0f});
        world->Frame();
    }
    world->Settle();
    ASSERT_GT(list.CardsInUse().front().first, 0) << "the list did not scroll";
    // The first card whose top is inside the view, and the card above it.
    const engine::Rect view = list.Transform().WorldRect();
    // Passes over the cards whose top edge is above the view's top. The loop stops at the last
    // card at the latest, so `it` can always be dereferenced.
    auto it = list.CardsInUse().begin();
    while (std::next(it) != list.CardsInUse().end() &&
           it->second->Transform().WorldRect().Max().y > view.Max().y) {
        ++it;
    }
    // The test needs a card above the one it removes, and std::prev of the first element is
    // undefined.
    ASSERT_NE(it, list.CardsInUse().begin());
    AddonsListCard& gone = *it->second;
    // Records, not cards, are followed across the tap, because a card may show another record
    // afterwards.
    const std::shared_ptr<AddonPageData> goneRecord = gone.GetAddonPageData();
    AddonsListCard& above = *std::prev(it)->second;
    const std::shared_ptr<AddonPageData> aboveRecord = above.GetAddonPageData();
    const float aboveTop = above.Transform().WorldRect().Max().y;
    const float goneTop = gone.Transform().WorldRect().Max().y;
    const std::size_t count = list.DataSource().size();

    Tap(gone.Object().Find("FavouriteStar")->Transform().WorldRect().Center());
    world->Frames(2);

    ASSERT_EQ(list.DataSource().size(), count - 1);
    EXPECT_EQ(std::find(list.DataSource().begin(), list.DataSource().end(), goneRecord),
              list.DataSource().end());
    // The card above stays put, the next one takes the place of the one that went.
    const AddonsListCard* aboveNow = nullptr;
    const AddonsListCard* next = nullptr;
    // Removing a record moves the later ones down an index, so each card in use must show the
    // record that its index now names. If index 7 goes, the former 8 must be found under 7.
    for (auto card = list.CardsInUse().begin(); card != list.CardsInUse().end(); ++card) {
        EXPECT_NE(card->second->GetAddonPageData(), goneRecord);
        EXPECT_EQ(card->second->GetAddonPageData(),
                  list.DataSource()[static_cast<std::size_t>(card->first)]);
        if (card->second->GetAddonPageData() == aboveRecord) {
            aboveNow = card->second;
            // The neighbour in the list of cards in use, not in the content, where an ad may stand
            // between the two.
            next = std::next(card) != list.CardsInUse().end() ? std::next(card)->second : nullptr;
        }
    }
    ASSERT_NE(aboveNow, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(aboveNow->Transform().WorldRect().Max().y, aboveTop, 0.5f);
    EXPECT_NEAR(next->Transform().WorldRect().Max().y, goneTop, 0.5f);
    // An ad right after every fifth favourite by its new place, and no other.
    engine::GameObject& content = *world->scene.Find("FavouritesList")->Find("Content");
    // Index of the card just passed, or -1 if there was none or an ad came last. As (-1 + 1) % 5
    // is 0, an ad at the very start of the shown children is accepted.
    int lastIndex = -1;
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        engine::GameObject& child = content.Child(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        if (child.GetComponent<NativeComponentsContainer>() != nullptr) {
            EXPECT_EQ((lastIndex + 1) % 5, 0) << "an ad after favourite " << lastIndex;
            lastIndex = -1;
        } else if (const auto* card = child.GetComponent<AddonsListCard>()) {
            // The place is looked up in the shortened list, since the records' numbers no longer
            // tell where an ad belongs.
            const auto found = std::find(list.DataSource().begin(), list.DataSource().end(),
                                         card->GetAddonPageData());
            const auto index = static_cast<int>(found - list.DataSource().begin());
            // Reaching card 5 with card 4 still remembered means that no ad stood between them, as
            // an ad would have set the index back to -1.
            EXPECT_FALSE(lastIndex >= 0 && (lastIndex + 1) % 5 == 0)
                << "no ad after favourite " << lastIndex;
            lastIndex = index;
        }
    }
    ASSERT_FALSE(list.NativeInUse().empty());
    for (const auto& [key, native] : list.NativeInUse()) {
        EXPECT_EQ(key % 5, 0) << key;
    }
    world->stack.HideLastPage();
    world->Settle();
    favourites.reset();
    // Favourites is a single shared instance that outlives the scene, so stars left on would show
    // up in later tests. The record already unstarred by the tap is just set to false again.
    for (const std::string& key : starred) {
        Favourites::Instance().Set(key, false);
    }
}

// A dialogue box on a full-screen page: its own ad takes taps while it is the top, not while its
// page is covered, and a list ad under it takes none.
class NativeDialogueTest : public NativeAdsTest {
protected:
    void SetUp() override {
        NativeAdsTest::SetUp();
        world->AddPool<DialogueBoxPool, DialogueBoxCreator>("DialogueBoxPool",
                                                            DialogueBoxViewTemplate());
        host = world->OpenHost();
        world->Settle();
    }
    void TearDown() override {
        // Dropped before the base class destroys the world in which the host page was opened.
        host.reset();
        NativeAdsTest::TearDown();
    }
    // The box goes on the host page's local stack, not on the world's, so it counts as part of
    // that page: whatever covers the host covers the box.
    std::shared_ptr<DialogueBox> OpenBox() {
        auto box = std::make_shared<DialogueBox>(host->LocalPageStack());
        host->LocalPageStack().ShowPageLast(box);
        world->Settle();
        return box;
    }
    // One count for each tap area, to be compared with a vector of the same length holding the
    // same number throughout.
    static std::vector<int> Counts(const NativeComponentsContainer& view) {
        std::vector<int> counts;
        for (const NativeAdBoxColliderDisabler* disabler : view.Disablers()) {
            counts.push_back(disabler->CountOfDisablers());
        }
        return counts;
    }

    std::shared_ptr<testing::FakeSimplePage> host;
};

TEST_F(NativeDialogueTest, TheBoxsOwnAdTakesTapsWhileTheBoxIsOnTop) {
    NativeComponentsContainer& listAd = View(900.0f);
    world->Frames(2);
    int listClicks = 0;
    listAd.RegisterNativeAd(Ad("Under the box", &listClicks));
    auto box = OpenBox();
    // This ad view is part of the dialogue box itself and is not taken from the pool through
    // View().
    NativeComponentsContainer& own = *world->scene.Find("DialogueBox")
                                          ->Find("CompactNativeAd")
                                          ->GetComponent<NativeComponentsContainer>();
    int ownClicks = 0;
    own.RegisterNativeAd(Ad("In the box", &ownClicks));
    world->Frames(3);

    // The box's backdrop covers the list's ad but must not count as a cover of the ad in the box.
    EXPECT_EQ(Counts(own), std::vector<int>(own.Disablers().size(), 0));
    Tap(own.headlineText->Transform().WorldRect().Center());
    world->Frames(2);
    EXPECT_EQ(ownClicks, 1);
    EXPECT_FALSE(listAd.headlineText->GetComponent<engine::BoxCollider2D>()->Enabled())
        << "the box's backdrop does not cover the list's ad";

    // Another page over the box's page covers the box too.
    auto cover = std::make_shared<testing::FakeSimplePage>(world->stack, "Cover", world->journal);
    world->stack.ShowPageLast(cover);
    world->Settle();
    // Exactly one for each area: the covering page is counted once, and closing it must bring the
    // count back to zero.
    EXPECT_EQ(Counts(own), std::vector<int>(own.Disablers().size(), 1));
    cover->OnEscape();
    world->Settle();
    EXPECT_EQ(Counts(own), std::vector<int>(own.Disablers().size(), 0));
    // Checked last, so that it holds for the whole run, the tap on the box included.
    EXPECT_EQ(listClicks, 0);
}

TEST_F(NativeAdsTest, TheAddonPagePutsAnAdAfterEachBlockAndHidesTheLastOne) {
    world->AddPool<AddonPagePool, AddonPageCreator>("AddonPagePool", AddonPageViewTemplate());
    world->OpenHost();
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "Line " + std::to_string(i) + ": " + std::string(90, 'x') + "\n";
    }
    AddonTextFill fill;
    fill.Description = {{engine::SystemLanguage::English, text}};
    fill.SupportedVersions =
        std::vector<LocalizedString>{{engine::SystemLanguage::English, "1.20 - 1.21"}};
    auto record = std::make_shared<testing::ScriptedPageRecord>(RewardAdType::InterAd, fill, 0);
    // The text arrives before the page is created, so the page finds it there on opening.
    record->ArriveTextFill();
    auto page = std::make_shared<AddonPage>(world->stack, record);
    world->stack.ShowPageLast(page);
    world->Settle();

    std::vector<std::string> order;
    engine::GameObject& content = *world->scene.Find("DescriptionScroll")->Find("Content");
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        engine::GameObject& child = content.Child(i);
        if (child.GetComponent<NativeComponentsContainer>() != nullptr) {
            // Hidden ads are listed too, to show that the slot after the last block exists and is
            // merely switched off.
            order.push_back(child.ActiveSelf() ? "ad" : "hidden ad");
        } else if (child.GetComponent<engine::Text>() != nullptr && child.ActiveSelf()) {
            // The versions text is told from the description by its opening bold tag, which the
            // description does not contain.
            order.push_back(child.GetComponent<engine::Text>()->GetText().substr(0, 3) == "<b>"
                                ? "versions"
                                : "block");
        }
    }
    // 30 lines of 99-100 characters: 2 990 / 800 = 3 blocks.
    EXPECT_EQ(order, (std::vector<std::string>{"versions", "block", "ad", "block", "ad", "block",
                                               "hidden ad"}));

    page->OnEscape();
    world->Settle();
    EXPECT_TRUE(page->IsDisposed());
    std::size_t parked = 0;
    engine::GameObject& pool = *world->scene.Find("NativeContainersPool");
    for (std::size_t i = 0; i < pool.ChildCount(); ++i) {
        // The comparison adds 1 for each child that is a native view, so other children of the
        // pool do not count.
        parked += pool.Child(i).GetComponent<NativeComponentsContainer>() != nullptr;
    }
    // The hidden slot has to come back along with the two shown ones.
    EXPECT_EQ(parked, 3u) << "the page's ad slots did not go back to the pool";
}

}  // namespace
}  // namespace catalogue
