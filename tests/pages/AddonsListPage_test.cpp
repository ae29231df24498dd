/*
 * Runs the scrolling add-on list in a scene stepped by hand and checks what the user would see. A
 * test fills the storage with scripted records, opens a page, then lets frames pass, because cards
 * come and go over several frames. The fixture turns gestures, glides and waits into frames and
 * reads results back from the list's data source and the cards in use. Filling must come before
 * opening wherever records are expected. Records set to arrive when told hold back their data,
 * which lets a test look at the state in between.
 */
#include "pages/AddonsListPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/MainMenuPage.h"
#include "app/framework/ImageControllerWithLoadingElement.h"
#include "app/framework/StaticRoundingLoadingElement.h"
#include "data/Favourites.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pages/AddonPage.h"
#include "pages/AddonsListCard.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "prefs/language/NowLanguage.h"
#include "prefs/language/TextLocalization.h"
#include "tests/pages/AddonsListScene.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using testing::Arrival;
using testing::ScriptedAddonRecord;

// Vertical gap in pixels that ExpectPlacement demands between two neighbouring cards.
constexpr float Spacing = 32.0f;
// ExpectPlacement allows cards for one such height above the visible area and one below it.
constexpr float ScreenHeight = 1920.0f;

// Holds the scene and the records of one test. The Frame override steps the scene, and the other
// helpers build on it, so all waiting counts in simulated frames and not in real time.
class AddonsListPageTest : public testing::LanguageFixture,
                           protected engine::testing::PointerGestures {
protected:
    // The base class is set up before the scene is built. The drag threshold belongs to the shared
    // event system, so it is set here for every test.
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::AddonsListScene>();
        engine::EventSystem::Instance().SetDragThreshold(10.0f);
    }
    // The scene goes first, so anything reported while it is destroyed is still caught by the
    // check that follows. Pages held in a test's local variables are gone by then, as the test
    // body has returned. The message reads the front element only when the check fails, so an
    // empty list is no problem.
    void TearDown() override {
        world.reset();
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }

    void Frame() override { world->Frame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Long enough for the show transition and for the list to fill its band.
    void Settle() { Frames(90); }

    // Glides the list at `speed` px/s (positive: towards the end) for `frames` frames.
    void Glide(const AddonsListPage& page, float speed, int frames) {
        // The velocity is set again before each frame, so every frame starts at the given speed
        // whatever the scroll made of it in the frame before.
        auto* scroll = List(page).GetComponent<AdaptiveScrollRectForPivot>();
        for (int i = 0; i < frames; ++i) {
            scroll->SetVelocity({0.0f, speed});
            Frame();
        }
        // Without this stop the list could coast on through the frames that follow and end
        // somewhere else.
        scroll->StopMovement();
    }
    void GlideToEnd(const AddonsListPage& page) {
        // Glides in rounds of 10 frames until the last record has a card, 40 rounds at most. With
        // 12 records it ends once LastUsedIndex is 11. Running out of rounds raises no failure
        // here, so callers check the index themselves. It compares with the records member, which
        // must hold what Fill returned.
        for (int i = 0;
             i < 40 && List(page).LastUsedIndex() + 1 != static_cast<int>(records.size()); ++i) {
            Glide(page, 6000.0f, 10);
        }
        Settle();
    }

    static AddonsListDynamicScrollRect& List(const AddonsListPage& page) {
        return page.ElementsContainer().AddonsScrollRect();
    }
    // Gives the indices in the order in which the list keeps its cards, unsorted, so comparing the
    // result also checks the order.
    static std::vector<int> Shown(const AddonsListPage& page) {
        std::vector<int> indices;
        for (const auto& [index, card] : List(page).CardsInUse()) {
            indices.push_back(index);
        }
        return indices;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> indices;
        for (int i = first; i <= last; ++i) {
            indices.push_back(i);
        }
        return indices;
    }
    static bool SpinnerShown(const AddonsListPage& page) {
        // Reads the spinner's own active flag, which does not depend on whether its parents are
        // active.
        return page.ElementsContainer().LoadingElement().Object().ActiveSelf();
    }
    // One count per record in storage order. Comparing the whole vector shows a missing request as
    // well as a repeated one.
    static std::vector<int> Requests(const std::vector<ScriptedAddonRecord*>& all) {
        std::vector<int> counts;
        for (const ScriptedAddonRecord* record : all) {
            counts.push_back(record->previewInformationRequests);
        }
        return counts;
    }
    static std::string NameShown(const AddonsListCard& card) {
        return card.modNameText->Text()->GetText();
    }

    // The shown cards are the content's children in index order with the spinner row last, stacked
    // with the list's spacing; they cover the visible area unless the list ends there, and no
    // more of them exist than the show and hide bands around the visible area call for.
    void ExpectPlacement(const AddonsListPage& page) {
        const AddonsListDynamicScrollRect& list = List(page);
        const engine::Rect view = list.Transform().WorldRect();
        const auto& cards = list.CardsInUse();
        // Guards the front and back calls below. A failed ASSERT leaves only this helper, and the
        // calling test runs on.
        ASSERT_FALSE(cards.empty());
        const engine::GameObject& content = *cards.front().second->Object().Parent();
        // Starts one below the first card's index, so the check in the loop holds for the first
        // card too. If the first card is 7, this is 6 and the loop expects 7.
        int previousIndex = cards.front().first - 1;
        // Seeded in the same way. The cards must be consecutive children, but the first may sit at
        // any position in the content.
        int previousSibling = cards.front().second->Object().SiblingIndex() - 1;
        // NAN means there is no card above yet, so the gap is measured from the second card on.
        float previousBottom = NAN;
        for (const auto& [index, card] : cards) {
            EXPECT_EQ(index, previousIndex + 1);
            EXPECT_EQ(card->Object().Parent(), &content);
            EXPECT_EQ(card->Object().SiblingIndex(), previousSibling + 1);
            EXPECT_EQ(card->GetAddonPageData(), list.DataSource()[static_cast<std::size_t>(index)]);
            const engine::Rect rect = card->Transform().WorldRect();
            if (!std::isnan(previousBottom)) {
                // The y axis points up, so the next card's top lies below the previous bottom.
                // With a previous bottom at 1000 the next top must be at 968, give or take half a
                // pixel.
                EXPECT_NEAR(previousBottom - rect.Max().y, Spacing, 0.5f) << "card " << index;
            }
            previousIndex = index;
            previousSibling = card->Object().SiblingIndex();
            previousBottom = rect.y;
        }
        const engine::GameObject& spinner = page.ElementsContainer().LoadingElement().Object();
        // The spinner row keeps the last place among the children even while it is inactive, since
        // the sibling index does not depend on that.
        EXPECT_EQ(spinner.SiblingIndex() + 1, static_cast<int>(content.ChildCount()));

        const engine::Rect first = cards.front().second->Transform().WorldRect();
        const engine::Rect last = cards.back().second->Transform().WorldRect();
        // If records come before the first card, that card must reach the top edge of the view, or
        // the user would see a hole there. At index 0 a gap is allowed.
        if (cards.front().first > 0) {
            EXPECT_GE(first.Max().y, view.Max().y);
        }
        // The same rule at the bottom, measured against the records in the data source and not
        // against the whole storage.
        if (cards.back().first + 1 < static_cast<int>(list.DataSource().size())) {
            EXPECT_LE(last.y, view.y);
        }
        // Takes the first card's height for all cards. With cards of 200 and a view of 1500, the
        // step is 232, (1500 + 3840) / 232 is about 23.02, rounded up to 24, and the one extra
        // card makes the bound 25.
        const float step = first.height + Spacing;
        const auto bound =
            static_cast<std::size_t>(std::ceil((view.height + 2.0f * ScreenHeight) / step) + 1.0f);
        EXPECT_LE(cards.size(), bound);
    }

    std::unique_ptr<testing::AddonsListScene> world;
    // Plain pointers as returned by Fill. GoogleTest builds a new fixture for each test, so this
    // starts empty and stays so where nothing is filled.
    std::vector<ScriptedAddonRecord*> records;
};

TEST_F(AddonsListPageTest, CardsAppearInIndexOrderAsTheirPreviewInformationArrives) {
    records = world->Fill(12, Arrival::WhenTold, Arrival::WhenAsked);
    auto page = world->Open();
    // Opening the page alone asks for the first batch of five, and nothing beyond it.
    EXPECT_EQ(Requests(records), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    Settle();
    EXPECT_TRUE(Shown(*page).empty());

    // Record 1 arrives first and must wait, as card 0 is still missing. When record 0 arrives both
    // appear together, and record 2 then follows directly.
    const std::vector<std::pair<int, std::vector<int>>> steps = {
        {1, {}}, {0, {0, 1}}, {2, {0, 1, 2}}};
    for (const auto& [arriving, expected] : steps) {
        records[static_cast<std::size_t>(arriving)]->ArrivePreviewInformation();
        Frames(10);
        EXPECT_EQ(Shown(*page), expected) << "after record " << arriving;
    }
    // Records 3 and 4 are still outstanding, so the batch's last card does not exist yet and no
    // second batch has been asked for.
    EXPECT_EQ(world->storage.AddonPageDataIndexToStartLoad(), 5);
    EXPECT_TRUE(SpinnerShown(*page));
    ExpectPlacement(*page);
}

TEST_F(AddonsListPageTest, TheLastCardOfABatchRequestsTheNextUntilTheStorageRunsOut) {
    // 12 records: batches of 5, 5 and a last one of 2.
    records = world->Fill(12, Arrival::WhenAsked, Arrival::WhenAsked);
    auto page = world->Open();
    Settle();
    // Resting at the top does not ask for a second batch. That takes the glide below.
    EXPECT_EQ(world->storage.AddonPageDataIndexToStartLoad(), 5);
    EXPECT_EQ(List(*page).DataSource().size(), 5u);
    EXPECT_TRUE(SpinnerShown(*page));

    GlideToEnd(*page);
    EXPECT_EQ(List(*page).LastUsedIndex(), 11);
    // The index is one past the last record, which means that nothing is left to request. The
    // short last batch must not push it beyond 12.
    EXPECT_EQ(world->storage.AddonPageDataIndexToStartLoad(), 12);
    EXPECT_EQ(List(*page).DataSource().size(), 12u);
    // Gliding over the batch borders must not ask for any record twice.
    EXPECT_EQ(Requests(records), std::vector<int>(12, 1));
    EXPECT_FALSE(SpinnerShown(*page));
    ExpectPlacement(*page);
}

TEST_F(AddonsListPageTest, AnEmptyStorageShowsNothingAndNoSpinner) {
    // Nothing was filled, so the page opens on a storage without records.
    auto page = world->Open();
    Settle();
    EXPECT_TRUE(Shown(*page).empty());
    EXPECT_TRUE(List(*page).DataSource().empty());
    EXPECT_FALSE(SpinnerShown(*page));
}

TEST_F(AddonsListPageTest, ALaterPageStartsWithEveryRequestedRecordAndRequestsNoMore) {
    records = world->Fill(30, Arrival::WhenAsked, Arrival::WhenAsked);
    auto first = world->Open();
    Settle();
    Glide(*first, 6000.0f, 20);
    Settle();
    const int requested = world->storage.AddonPageDataIndexToStartLoad();
    // Both bounds are needed for the checks below to mean something. More than the first batch
    // must have been requested, and some records must be left that the second page could wrongly
    // ask for.
    ASSERT_GT(requested, 5);
    ASSERT_LT(requested, 30);

    auto second = world->Open();
    Settle();
    // The first page is still open, so the second needs a view of its own.
    EXPECT_NE(&second->ElementsContainer(), &first->ElementsContainer());
    // If the first page got as far as 15 records, the second starts with those 15 at once, and the
    // storage's index stays at 15.
    EXPECT_EQ(List(*second).DataSource().size(), static_cast<std::size_t>(requested));
    EXPECT_EQ(Shown(*second).front(), 0);
    EXPECT_EQ(world->storage.AddonPageDataIndexToStartLoad(), requested);
    ExpectPlacement(*second);
}

TEST_F(AddonsListPageTest, ScrollingBackRecreatesCardsAboveOneAtATimeDownToTheFirst) {
    records = world->Fill(40, Arrival::WhenAsked, Arrival::WhenAsked);
    auto page = world->Open();
    Settle();
    Glide(*page, 6000.0f, 80);
    Settle();
    // Several cards must be missing above, or scrolling back would have nothing to recreate.
    ASSERT_GT(Shown(*page).front(), 3);
    ExpectPlacement(*page);

    auto* scroll = List(*page).GetComponent<AdaptiveScrollRectForPivot>();
    int firstBefore = Shown(*page).front();
    for (int i = 0; i < 200; ++i) {
        scroll->SetVelocity({0.0f, -6000.0f});
        Frame();
        const int first = Shown(*page).front();
        // One frame may bring back one card at most. From a first index of 6 the next frame may
        // show 5, but 4 would fail. The index may also grow, which this check allows.
        EXPECT_GE(first, firstBefore - 1);
        EXPECT_GE(first, 0);
        firstBefore = first;
    }
    Settle();
    EXPECT_EQ(Shown(*page).front(), 0);
    ExpectPlacement(*page);
}

TEST_F(AddonsListPageTest, ACardShowsItsRecordInTheCurrentLanguageAndItsPicture) {
    records = world->Fill(5, Arrival::WhenAsked, Arrival::WhenTold);
    auto page = world->Open();
    Settle();
    const AddonsListCard& card = *List(*page).CardsInUse().front().second;
    EXPECT_EQ(NameShown(card), "Add-on 0");
    EXPECT_EQ(card.modShortDescriptionText->Text()->GetText(), "About add-on 0");
    EXPECT_EQ(records[0]->previewImageRequests, 1);
    // The picture has been asked for but not told to arrive, so the card shows its loading element
    // and no sprite.
    EXPECT_TRUE(card.image->loadingElement->Object().ActiveSelf());
    EXPECT_EQ(card.image->GetComponent<engine::Image>()->GetSprite(), nullptr);

    // No frame passes between the arrival and the checks, so the card has to react within the call
    // itself.
    records[0]->ArrivePreviewImage();
    EXPECT_FALSE(card.image->loadingElement->Object().ActiveSelf());
    EXPECT_EQ(card.image->GetComponent<engine::Image>()->GetSprite(), records[0]->Picture());

    // A card already on screen must follow the language at once, without being created again.
    NowLanguage::Instance().SetLanguage(engine::SystemLanguage::Indonesian);
    EXPECT_EQ(NameShown(card), "Tambahan 0");
    // NowLanguage is one shared instance, so the language is put back once the name has been
    // checked.
    NowLanguage::Instance().SetLanguage(engine::SystemLanguage::English);
}

TEST_F(AddonsListPageTest, ACardShowsTheNewerNameAndPictureItsRecordBrings) {
    records = world->Fill(5, Arrival::WhenAsked, Arrival::WhenTold);
    // There before the card, as a picture shown from the cache.
    for (ScriptedAddonRecord* record : records) {
        record->ArrivePreviewImage();
    }
    auto page = world->Open();
    Settle();
    const AddonsListCard& card = *List(*page).CardsInUse().front().second;
    const engine::Image& image = *card.image->GetComponent<engine::Image>();
    ASSERT_EQ(image.GetSprite(), records[0]->Picture());
    // The pixel data is 16 x 9 x 4 = 576 bytes. Being a new sprite, it can't be mistaken for the
    // record's first picture.
    const auto newer = engine::Sprite::Create(
        engine::Texture::Create(16, 9, std::vector<std::uint8_t>(16 * 9 * 4, 90)));

    records[0]->ArriveNewerName("Renamed");
    records[0]->ArriveNewerPicture(newer);
    Frames(2);

    EXPECT_EQ(NameShown(card), "Renamed");
    EXPECT_EQ(image.GetSprite(), newer);
}

TEST_F(AddonsListPageTest, TheCardsPicturesWaitBehindAnOpenAddonPageUntilTheListIsBack) {
    records = world->Fill(10, Arrival::WhenAsked, Arrival::WhenTold);
    auto page = world->Open();
    Settle();
    // A copy of the cards in use, so the loops below go over the same set before and after the
    // add-on page opens.
    const auto cards = List(*page).CardsInUse();
    ASSERT_GT(cards.size(), 2u);
    // The at call throws if a record was never given a priority for its preview, so that can't
    // pass unnoticed.
    const auto preview = [this](int index) {
        return records[static_cast<std::size_t>(index)]->priorities.at(
            AddonPageData::Parts::PreviewImage);
    };
    for (const auto& [index, card] : cards) {
        EXPECT_EQ(preview(index), TransferPriority::Visible) << index;
    }

    const auto& [opened, openedCard] = *std::next(cards.begin());
    Tap(openedCard->Transform().WorldRect().Center());
    Settle();
    ASSERT_NE(std::dynamic_pointer_cast<AddonPage>(world->stack.Top()), nullptr);
    EXPECT_EQ(
        records[static_cast<std::size_t>(opened)]->priorities.at(AddonPageData::Parts::AddonPage),
        TransferPriority::Visible);
    // This includes the opened record. Its page part is Visible while its preview in the covered
    // list drops to Prefetch like the others.
    for (const auto& [index, card] : cards) {
        EXPECT_EQ(preview(index), TransferPriority::Prefetch) << index;
    }

    world->stack.HideLastPage();
    Settle();
    // The cards are read from the list again here, since those in use after the return need not be
    // the ones copied before.
    for (const auto& [index, card] : List(*page).CardsInUse()) {
        EXPECT_EQ(preview(index), TransferPriority::Visible) << index;
    }
}

TEST_F(AddonsListPageTest, ACardRecycledWhilePictureLoadsStopsListeningAndCancels) {
    records = world->Fill(40, Arrival::WhenAsked, Arrival::WhenTold);
    auto page = world->Open();
    Settle();
    // The pointer is kept past the recycling, to look at the same card object again at the end.
    AddonsListCard* card = List(*page).CardsInUse().front().second;
    ASSERT_EQ(records[0]->OnPreviewImageLoaded.Count(), 1u);

    Glide(*page, 6000.0f, 40);
    Settle();
    // Makes sure that card 0 has really left the list, as otherwise neither the cancel nor the
    // dropped subscription could be expected.
    ASSERT_GT(Shown(*page).front(), 0);
    EXPECT_EQ(records[0]->previewImageCancels, 1);
    EXPECT_EQ(records[0]->OnPreviewImageLoaded.Count(), 0u);
    // The picture arriving late reaches no card, also not the one that showed it.
    records[0]->ArrivePreviewImage();
    // No other record's picture was told to arrive either, so the sprite must be null even if this
    // card shows another record by now.
    EXPECT_EQ(card->image->GetComponent<engine::Image>()->GetSprite(), nullptr);
}

TEST_F(AddonsListPageTest, ATapOnACardRaisesOneClickWithItsRecordAlsoAfterRecycling) {
    records = world->Fill(40, Arrival::WhenAsked, Arrival::WhenAsked);
    auto page = world->Open();
    Settle();
    std::vector<AddonPageData*> clicked;
    page->OnAddonCardClick.Subscribe(
        [&clicked](std::shared_ptr<AddonPageData> record) { clicked.push_back(record.get()); });

    for (int round = 0; round < 3; ++round) {
        clicked.clear();
        const auto& [index, card] = *std::next(List(*page).CardsInUse().begin());
        Tap(card->Transform().WorldRect().Center());
        // Exactly one click must come in each round. A card that subscribed again on reuse without
        // letting go of its old subscription would raise two from the second round on.
        ASSERT_EQ(clicked.size(), 1u) << "round " << round;
        // Compares the record itself, so a recycled card that still carried its former record
        // would fail.
        EXPECT_EQ(clicked.front(), records[static_cast<std::size_t>(index)]);
        // Back from the add-on page the tap opened.
        world->stack.Top()->OnEscape();
        Settle();
        // Every card goes back to the pool and comes out again for other records.
        Glide(*page, 6000.0f, 30);
        Settle();
        Glide(*page, -6000.0f, 30);
        Settle();
    }
}

TEST_F(AddonsListPageTest, ATapOnACardOpensThatAddonsPage) {
    records = world->Fill(10, Arrival::WhenAsked, Arrival::WhenAsked);
    auto page = world->Open();
    Settle();
    const auto& [index, card] = *std::next(List(*page).CardsInUse().begin());

    Tap(card->Transform().WorldRect().Center());
    Settle();

    // The list page stays in the stack beneath the add-on page.
    ASSERT_EQ(world->stack.Count(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<AddonPage>(world->stack.Top()), nullptr);
    engine::GameObject* title = world->scene.Find("AddonPage")->Find("Header")->Find("Title");
    EXPECT_EQ(title->GetComponent<engine::Text>()->GetText(), "Add-on " + std::to_string(index));
}

TEST_F(AddonsListPageTest, TheMenuButtonRaisesTheMenuEvent) {
    auto page = world->Open();
    Settle();
    int clicks = 0;
    page->OnMenuButtonClick.Subscribe([&clicks] { ++clicks; });
    Tap(page->ElementsContainer().MenuButton().Transform().WorldRect().Center());
    EXPECT_EQ(clicks, 1);
    // The page's own handler opened the side menu over the list.
    EXPECT_NE(std::dynamic_pointer_cast<MainMenuPage>(world->stack.Top()), nullptr);
    EXPECT_EQ(world->stack.Count(), 2);
    EXPECT_TRUE(page->IsInStack());
}

TEST_F(AddonsListPageTest, ADisposedPagesViewComesBackEmptyForTheNextPage) {
    records = world->Fill(12, Arrival::WhenAsked, Arrival::WhenAsked);
    auto first = world->Open();
    Settle();
    int firstMenuClicks = 0;
    first->OnMenuButtonClick.Subscribe([&firstMenuClicks] { ++firstMenuClicks; });
    // Only the address is kept, to see later whether the next page gets the same view.
    AddonsListPageElementsContainer* view = &first->ElementsContainer();
    world->stack.RemoveFromStack(0, world->stack.Count());
    Settle();
    ASSERT_TRUE(first->IsDisposed());
    // The disposed page still leads to its old view, which must have given up its cards and
    // records.
    EXPECT_TRUE(List(*first).CardsInUse().empty());
    EXPECT_TRUE(List(*first).DataSource().empty());

    auto second = world->Open();
    EXPECT_EQ(&second->ElementsContainer(), view);
    Settle();
    EXPECT_EQ(Shown(*second).front(), 0);
    // Subscriptions left behind by the first page would add to this count, as both pages use the
    // same list object.
    EXPECT_EQ(List(*second).OnLastElementAdded.Count(), 2u);
    int secondMenuClicks = 0;
    second->OnMenuButtonClick.Subscribe([&secondMenuClicks] { ++secondMenuClicks; });
    Tap(second->ElementsContainer().MenuButton().Transform().WorldRect().Center());
    // The button is shared as well, so this proves that the first page no longer passes its clicks
    // on.
    EXPECT_EQ(firstMenuClicks, 0);
    EXPECT_EQ(secondMenuClicks, 1);
    ExpectPlacement(*second);
}

// The favourites lie over the list with a back button; the last unstarred card leaves the line
// about starring, and a star given on a page over them shows once they are on top again.
TEST_F(AddonsListPageTest, TheFavouritesGoBackAndFollowTheStarsGivenAndTaken) {
    records = world->Fill(6, Arrival::WhenAsked, Arrival::WhenAsked);
    // Favourites are looked up by key, so each record needs its own before a page is opened.
    for (ScriptedAddonRecord* record : records) {
        record->key = "key-" + std::to_string(record->Number);
    }
    Favourites::Instance().Set("key-3", true);
    auto list = world->Open();
    Settle();
    auto favourites = std::make_shared<AddonsListPage>(world->stack, world->storage,
                                                       AddonsListPage::Content::Favourites);
    world->stack.ShowPageLast(favourites);
    Settle();
    const AddonsListPageElementsContainer& view = favourites->ElementsContainer();
    ASSERT_NE(view.backButton, nullptr);
    EXPECT_TRUE(view.backButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(view.menuButton->Object().ActiveInHierarchy());
    // Indices count within the favourites' own list, so record 3, the only starred one, has index
    // 0.
    ASSERT_EQ(Shown(*favourites), std::vector<int>{0});

    Tap(List(*favourites)
            .CardsInUse()
            .front()
            .second->Object()
            .Find("FavouriteStar")
            ->Transform()
            .WorldRect()
            .Center());
    // The star, the data source, the cards and the line for an empty list must all follow within
    // the tap, as no frames are waited for here.
    EXPECT_FALSE(Favourites::Instance().Contains("key-3"));
    EXPECT_TRUE(List(*favourites).DataSource().empty());
    EXPECT_TRUE(List(*favourites).CardsInUse().empty());
    EXPECT_TRUE(view.noFavourites->ActiveSelf());

    // Starred while a page covers the favourites.
    favourites->ShowAddonPageWithAddonData(world->storage.GetAddonPageData()[4]);
    Settle();
    // Starred in the order 4, 1, so that the check after the return can tell storage order from
    // the order of starring.
    Favourites::Instance().Set("key-4", true);
    Favourites::Instance().Set("key-1", true);
    // While covered, the favourites do not take in new stars. They catch up when the page above
    // them is hidden.
    EXPECT_TRUE(List(*favourites).DataSource().empty());
    world->stack.HideLastPage();
    Settle();
    EXPECT_EQ(Shown(*favourites), (std::vector<int>{0, 1}));
    // Record 1 comes first although record 4 was starred before it, so the favourites keep the
    // storage's order.
    EXPECT_EQ(List(*favourites).DataSource()[0], world->storage.GetAddonPageData()[1]);
    EXPECT_FALSE(view.noFavourites->ActiveSelf());

    Tap(view.backButton->Transform().WorldRect().Center());
    Settle();
    EXPECT_EQ(world->stack.Top(), list);
    // Favourites is a shared instance, so the stars given here are cleared from it.
    Favourites::Instance().KeepOnly({});
    // The view comes back to the next list page with its menu button.
    EXPECT_TRUE(favourites->IsDisposed());
    auto next = world->Open();
    Settle();
    EXPECT_TRUE(next->ElementsContainer().menuButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(next->ElementsContainer().backButton->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace catalogue
