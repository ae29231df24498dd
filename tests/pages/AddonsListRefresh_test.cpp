// Pull to refresh on the list page: the pull's indicator, the one refresh a pull or F5 starts, and
// the list, search, chips and favourites after a changed list; what the other outcomes show.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/AddonCategory.h"
#include "data/CatalogueRefresh.h"
#include "data/Favourites.h"
#include "engine/core/Awaiters.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/AddonsListPage.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "pages/AddonsListSearch.h"
#include "pages/PullToRefresh.h"
#include "tests/pages/AddonsListScene.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using testing::Arrival;
using testing::ScriptedAddonRecord;
using State = PullToRefresh::State;

// Answers a refresh when the test says what came of it; on Changed it first fills the storage.
struct ScriptedRefresher {
    // Empty while a refresh is waiting. Setting it lets the waiting coroutine finish.
    std::optional<CatalogueRefresh> answer;
    std::function<void()> fillNew;
    // Counts refreshes started, whether or not they have been answered.
    int calls = 0;
};

// Takes a plain pointer that is used across the wait, so the refresher must outlive the task. The
// call is counted before the wait, which lets a test see that a refresh has begun while it is
// still running.
engine::Task<CatalogueRefresh> Answer(ScriptedRefresher* refresher) {
    ++refresher->calls;
    co_await engine::WaitUntil([refresher] { return refresher->answer.has_value(); });
    // Takes the answer out and leaves the optional empty, so a later refresh waits for an answer
    // of its own.
    const CatalogueRefresh outcome = *std::exchange(refresher->answer, std::nullopt);
    if (outcome == CatalogueRefresh::Changed) {
        // The new records are in the storage before the outcome is returned, so whoever receives
        // Changed finds them there.
        refresher->fillNew();
    }
    co_return outcome;
}

// Opens a page whose storage can be refreshed and lets the test decide when and how the refresh
// ends. The helpers read from the page member, so a test that changes pages has to point it at the
// one it means.
class AddonsListRefreshTest : public testing::LanguageFixture,
                              protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::AddonsListScene>();
        engine::EventSystem::Instance().SetDragThreshold(10.0f);
        // newNumbers is read when the refresh is answered, not here, so a test may set it at any
        // time before that.
        refresher.fillNew = [this] { world->storage.SetAddonPageData(Records(newNumbers)); };
    }
    // The page is released before the scene, whose stack and storage it works with.
    void TearDown() override {
        page.reset();
        world.reset();
        LanguageFixture::TearDown();
    }

    void Frame() override { world->Frame(); }
    void Settle() {
        for (int i = 0; i < 90; ++i) {
            // Background work is waited for before each frame, so its results do not depend on how
            // fast the machine is.
            engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(5));
            world->Frame();
        }
    }

    // Records named after their numbers, keyed "key-N", of the kind given for each.
    std::vector<std::shared_ptr<AddonPageData>> Records(const std::vector<int>& numbers) {
        std::vector<std::shared_ptr<AddonPageData>> records;
        for (int number : numbers) {
            auto record = std::make_shared<ScriptedAddonRecord>(number, Arrival::WhenAsked,
                                                                Arrival::WhenAsked);
            record->key = "key-" + std::to_string(number);
            // Even numbers become World and odd ones Skin, which gives the chip tests a
            // predictable split.
            record->category = number % 2 == 0 ? "World" : "Skin";
            records.push_back(std::move(record));
        }
        return records;
    }
    void OpenRemote(const std::vector<int>& numbers) {
        world->storage.SetAddonPageData(Records(numbers));
        // The refresher is in place before the page opens. A test that leaves it out gets a list
        // that cannot be refreshed.
        world->storage.SetRefresher([this] { return Answer(&refresher); });
        page = world->Open();
        Settle();
    }

    AddonsListPageElementsContainer& View() const { return page->ElementsContainer(); }
    PullToRefresh& Pull() const { return *View().pullToRefresh; }
    AddonsListDynamicScrollRect& List() const { return View().AddonsScrollRect(); }
    std::string Line() const { return Pull().label->GetText(); }
    // Reads the data source and not the cards, so records scrolled out of view count too. The cast
    // to a reference throws if a record is not a scripted one.
    std::vector<int> Listed() const {
        std::vector<int> numbers;
        for (const auto& record : List().DataSource()) {
            numbers.push_back(dynamic_cast<ScriptedAddonRecord&>(*record).Number);
        }
        return numbers;
    }
    engine::Vector2 Grip() const { return List().Transform().WorldRect().Center(); }
    // Presses in the list and moves the pointer `distance` down the screen, in steps.
    void PullBy(float distance) {
        // Leaves the pointer pressed, so a test can look at the pull before letting go. The y axis
        // points up, hence the minus sign. A distance of 700 is covered in ten moves of 70.
        const engine::Vector2 grip = Grip();
        Press(grip);
        for (int i = 1; i <= 10; ++i) {
            MoveTo(grip + engine::Vector2{0.0f, -distance * static_cast<float>(i) / 10.0f});
        }
    }
    void PullAndRelease(float distance) {
        PullBy(distance);
        Release(Grip() + engine::Vector2{0.0f, -distance});
    }
    // The key is down for exactly one frame and then released, so each call is a new press.
    void PressRefreshKey() {
        engine::Input::PressKey(engine::Key::Refresh);
        Frame();
        engine::Input::ReleaseKey(engine::Key::Refresh);
    }

    std::unique_ptr<testing::AddonsListScene> world;
    std::shared_ptr<AddonsListPage> page;
    ScriptedRefresher refresher;
    std::vector<int> newNumbers;
};

TEST_F(AddonsListRefreshTest, APullPastTheThresholdRefreshesOnceAndShowsTheNewListFromTheTop) {
    // Key 3 is in the first list and will be missing from the new one. Key 21 is the reverse, so
    // the two show which stars a changed list keeps.
    Favourites::Instance().Set("key-3", true);
    Favourites::Instance().Set("key-21", true);
    OpenRemote({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Holds a record of the old list across the refresh, to look at it after the storage has been
    // filled anew.
    const std::shared_ptr<AddonPageData> held = world->storage.GetAddonPageData()[0];
    ASSERT_EQ(Pull().GetState(), State::Hidden);

    PullBy(60.0f);
    EXPECT_EQ(Pull().GetState(), State::Pull);
    EXPECT_TRUE(Pull().panel->ActiveSelf());
    EXPECT_EQ(Line(), "Pull to refresh");
    MoveTo(Grip() + engine::Vector2{0.0f, -700.0f});
    MoveTo(Grip() + engine::Vector2{0.0f, -700.0f});
    EXPECT_GE(Pull().PullDistance(), Pull().threshold);
    EXPECT_EQ(Pull().GetState(), State::Release);
    EXPECT_EQ(Line(), "Release to refresh");
    Release(Grip() + engine::Vector2{0.0f, -700.0f});
    EXPECT_EQ(refresher.calls, 1);
    EXPECT_EQ(Pull().GetState(), State::Refreshing);
    EXPECT_EQ(Line(), "Refreshing\xE2\x80\xA6");

    // Neither a second pull nor the key starts another while it runs.
    PullAndRelease(700.0f);
    // The pull above and this key press both come while the first answer is outstanding, so the
    // count must stay at 1.
    PressRefreshKey();
    EXPECT_EQ(refresher.calls, 1);
    EXPECT_EQ(Pull().GetState(), State::Refreshing);

    // 3 left, 20 and 21 are new.
    newNumbers = {20, 0, 21, 1, 2, 4};
    refresher.answer = CatalogueRefresh::Changed;
    Settle();
    // The first batch of the new list, as many as had been asked for of the old one.
    EXPECT_EQ(Listed(), (std::vector<int>{20, 0, 21, 1, 2}));
    ASSERT_FALSE(List().CardsInUse().empty());
    // The list starts again at its top, and the card there carries record 20, the first of the new
    // order.
    EXPECT_EQ(List().CardsInUse().front().first, 0);
    EXPECT_EQ(
        dynamic_cast<ScriptedAddonRecord&>(*List().CardsInUse().front().second->GetAddonPageData())
            .Number,
        20);
    // A star goes when its record has left the list, while key 21 keeps the star it had before its
    // record appeared.
    EXPECT_FALSE(Favourites::Instance().Contains("key-3"));
    EXPECT_TRUE(Favourites::Instance().Contains("key-21"));
    EXPECT_EQ(Pull().GetState(), State::Updated);
    EXPECT_EQ(Line(), "List updated");
    // A record of the old list is still whole for whoever holds it.
    EXPECT_EQ(held->AddonKey(), "key-0");
    EXPECT_EQ(held->GetAddonName().Name.front().Item, "Add-on 0");

    // The line goes away by itself after a while. The limit of 200 frames keeps a line that stays
    // from hanging the test.
    for (int i = 0; i < 200 && Pull().GetState() != State::Hidden; ++i) {
        Frame();
    }
    EXPECT_EQ(Pull().GetState(), State::Hidden);
    EXPECT_FALSE(Pull().panel->ActiveSelf());
}

// One row for each outcome that leaves the list as it was, with the state and the line it must
// lead to.
struct OutcomeCase {
    const char* name;
    CatalogueRefresh outcome;
    State state;
    const char* english;
    const char* indonesian;
};

class AddonsListRefreshOutcomeTest : public AddonsListRefreshTest,
                                     public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(AddonsListRefreshOutcomeTest, TheKeyRefreshesAndTheShownListStays) {
    const OutcomeCase& outcome = GetParam();
    OpenRemote({0, 1, 2, 3, 4, 5, 6});
    // A copy of the list's records. The comparison at the end is by pointer, so equal records
    // created anew would not pass.
    const auto before = List().DataSource();
    PressRefreshKey();
    EXPECT_EQ(refresher.calls, 1);
    EXPECT_EQ(Pull().GetState(), State::Refreshing);
    refresher.answer = outcome.outcome;
    Frame();
    Frame();
    EXPECT_EQ(Pull().GetState(), outcome.state);
    EXPECT_EQ(Line(), outcome.english);
    // The second language is checked through the static function, so the shown page can stay in
    // English.
    EXPECT_EQ(PullToRefresh::LineFor(outcome.state, engine::SystemLanguage::Indonesian),
              outcome.indonesian);
    EXPECT_EQ(List().DataSource(), before);
}

// The last argument names each test after its row, so a failure shows Offline and not just a
// number.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AddonsListRefreshOutcomeTest,
    ::testing::Values(OutcomeCase{"Unchanged", CatalogueRefresh::Unchanged, State::UpToDate,
                                  "Up to date", "Sudah terbaru"},
                      OutcomeCase{"Offline", CatalogueRefresh::Offline, State::Offline,
                                  "No connection \xE2\x80\x94 showing the saved list",
                                  "Tidak ada koneksi \xE2\x80\x94 daftar tersimpan ditampilkan"},
                      OutcomeCase{"Failed", CatalogueRefresh::Failed, State::Failed,
                                  "The list could not be refreshed",
                                  "Daftar tidak dapat dimuat ulang"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& param) { return param.param.name; });

TEST_F(AddonsListRefreshTest, ThePullsLinesFollowTheLanguage) {
    EXPECT_EQ(PullToRefresh::LineFor(State::Pull, engine::SystemLanguage::Indonesian),
              "Tarik untuk memuat ulang");
    EXPECT_EQ(PullToRefresh::LineFor(State::Release, engine::SystemLanguage::Indonesian),
              "Lepas untuk memuat ulang");
    EXPECT_EQ(PullToRefresh::LineFor(State::Refreshing, engine::SystemLanguage::Indonesian),
              "Memuat ulang\xE2\x80\xA6");
    EXPECT_EQ(PullToRefresh::LineFor(State::Hidden, engine::SystemLanguage::English), "");
}

TEST_F(AddonsListRefreshTest, TheChosenChipAndTheQueryStayAppliedToTheNewRecords) {
    OpenRemote({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The chips are shifted by one against the categories, so the category at position 0 has chip
    // 1.
    const auto worlds = static_cast<std::size_t>(1 + AddonCategory::PositionOf("World"));
    View().categoryChips[worlds]->OnClick.Raise();
    Settle();
    ASSERT_EQ(Listed(), (std::vector<int>{0, 2, 4, 6, 8, 10, 12}));

    newNumbers = {14, 1, 2, 16, 3};
    PressRefreshKey();
    refresher.answer = CatalogueRefresh::Changed;
    Settle();
    EXPECT_TRUE(page->Search()->IsFiltering());
    // The new list is 14, 1, 2, 16, 3. The chip drops the odd numbers, and the rest keeps the
    // order of the new list.
    EXPECT_EQ(Listed(), (std::vector<int>{14, 2, 16}));
    EXPECT_TRUE(View().categoryChips[worlds]->Object().Find("Chosen")->ActiveSelf());

    // With a query too.
    View().searchButton->OnClick.Raise();
    engine::Input::AddText("add 1");
    Settle();
    // The query keeps Add-on 14 and Add-on 16, while Add-on 2 has no 1 in its name.
    ASSERT_EQ(Listed(), (std::vector<int>{14, 16}));
    // Number 11 matches the query but is a Skin, and 7 fails both conditions. Only a list that
    // applies chip and query together gives 18, 10, 12.
    newNumbers = {18, 10, 12, 11, 7};
    PressRefreshKey();
    refresher.answer = CatalogueRefresh::Changed;
    Settle();
    EXPECT_EQ(Listed(), (std::vector<int>{18, 10, 12}));
    EXPECT_EQ(View().searchField->Value(), "add 1");
}

TEST_F(AddonsListRefreshTest, AKindThatLeftTheListTakesTheChipsBackToAll) {
    OpenRemote({0, 1, 2, 3});
    const auto skins = static_cast<std::size_t>(1 + AddonCategory::PositionOf("Skin"));
    View().categoryChips[skins]->OnClick.Raise();
    Settle();
    ASSERT_EQ(Listed(), (std::vector<int>{1, 3}));
    // Even numbers only, so no record of the chosen kind is left.
    newNumbers = {0, 2, 4};
    PressRefreshKey();
    refresher.answer = CatalogueRefresh::Changed;
    Settle();
    // A hidden chip must not go on filtering, or the list would be empty with no visible reason.
    // The choice is dropped and all three records are shown.
    EXPECT_FALSE(View().categoryChips[skins]->Object().ActiveSelf());
    EXPECT_FALSE(page->Search()->IsFiltering());
    EXPECT_EQ(Listed(), (std::vector<int>{0, 2, 4}));
}

TEST_F(AddonsListRefreshTest, AListPageBeneathShowsTheNewRecordsOnceOnTop) {
    OpenRemote({0, 1, 2, 3, 4, 5, 6});
    // Keeps the first page at hand, as the page member moves on to the one opened over it.
    const std::shared_ptr<AddonsListPage> beneath = page;
    page = world->Open();
    Settle();
    // The covered page's pull is off, which leaves a single page to answer the key.
    EXPECT_FALSE(beneath->ElementsContainer().pullToRefresh->IsEnabled());
    newNumbers = {9, 8, 7};
    PressRefreshKey();
    refresher.answer = CatalogueRefresh::Changed;
    Settle();
    ASSERT_EQ(Listed(), (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(refresher.calls, 1) << "only the page on top takes the key";

    world->stack.HideLastPage();
    Settle();
    // The helpers read through page, so it has to name the uncovered page before the checks.
    page = beneath;
    // The page beneath shows the new records without a key press or pull of its own.
    EXPECT_EQ(Listed(), (std::vector<int>{9, 8, 7}));
    EXPECT_TRUE(Pull().IsEnabled());
}

TEST_F(AddonsListRefreshTest, ThePackagedCatalogueOnlyBounces) {
    // No refresher is set here, unlike in OpenRemote, so neither the pull nor the key has anything
    // to start.
    world->storage.SetAddonPageData(Records({0, 1, 2, 3, 4, 5}));
    page = world->Open();
    Settle();
    PullBy(700.0f);
    // The list itself still gives way to the drag. Only the indicator stays hidden.
    EXPECT_GT(Pull().PullDistance(), 0.0f) << "the scroll's own bounce";
    EXPECT_EQ(Pull().GetState(), State::Hidden);
    Release(Grip() + engine::Vector2{0.0f, -700.0f});
    PressRefreshKey();
    Settle();
    EXPECT_EQ(Pull().GetState(), State::Hidden);
    EXPECT_FALSE(Pull().panel->ActiveSelf());
    // Five of the six records are listed, which is the first batch. Neither the pull nor the key
    // has changed it.
    EXPECT_EQ(Listed(), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace catalogue
