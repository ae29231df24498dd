/*
 * Drives the real list page through its search: text is typed into the field, frames are run, and
 * the records left in the list are compared by number. SetUp builds a fresh scene, and each test
 * fills its storage before opening the page. Settle must follow the opening, because the search
 * index is built on another thread and is handed over during a frame. Later tests send names after
 * that point, or narrow the screen to check how the row of category chips scrolls.
 */
#include "pages/AddonsListSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/StaticRoundingLoadingElement.h"
#include "data/AddonCategory.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextField.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/AddonsListPage.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "tests/pages/AddonsListScene.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using testing::Arrival;
using testing::ScriptedAddonRecord;

class AddonsListSearchTest : public testing::LanguageFixture,
                             protected engine::testing::PointerGestures {
protected:
    // The language is set up before the scene is built, and TearDown goes the other way round, so
    // the scene is destroyed while the fixture's language state is still in place.
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::AddonsListScene>();
    }
    void TearDown() override {
        world.reset();
        LanguageFixture::TearDown();
    }

    void Frame() override { world->Frame(); }
    // Frames until the index's thread has handed its result over.
    void Settle() {
        // There is no early exit: all sixty rounds run, which at the default step is one second of
        // scene time. That also makes it usable for letting a scroll come to rest. Each round
        // waits for the background work first, so that the frame after it can pick up a finished
        // result.
        for (int i = 0; i < 60; ++i) {
            engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(5));
            world->Frame();
        }
    }
    // The text is added to what the field already holds, so consecutive calls build one query.
    void Type(const std::string& text) {
        engine::Input::AddText(text);
        world->Frame();
        world->Frame();
    }
    AddonsListPageElementsContainer& View() const { return page->ElementsContainer(); }
    // The numbers of the records the list holds, in its order.
    std::vector<int> Listed() const {
        std::vector<int> numbers;
        for (const auto& record : View().AddonsScrollRect().DataSource()) {
            // Casting to a reference makes a record of another type throw std::bad_cast instead of
            // slipping into the numbers. Fill numbers its records from 0, so a number is also the
            // index into the vector it returns.
            numbers.push_back(dynamic_cast<testing::ScriptedAddonRecord&>(*record).Number);
        }
        return numbers;
    }

    std::unique_ptr<testing::AddonsListScene> world;
    std::shared_ptr<AddonsListPage> page;
};

// The expected list shows how words match: "2" finds 2 and 20 to 29 but not 12, so a typed word
// has to begin a word of the name.
TEST_F(AddonsListSearchTest, TypingShowsTheMatchesInListOrderAndEmptyingShowsEveryRecordAgain) {
    // Every name known from the start, as packaged records have them.
    for (auto* record : world->Fill(30, Arrival::WhenTold, Arrival::WhenAsked)) {
        record->ArrivePreviewInformation();
    }
    page = world->Open();
    Settle();
    // Kept whole, so that the check after clearing covers the order of the records as well as
    // which ones are back.
    const std::vector<int> before = Listed();
    View().searchButton->OnClick.Raise();
    ASSERT_TRUE(page->Search()->IsOpen());
    Type("add 2");
    EXPECT_EQ(Listed(), (std::vector<int>{2, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_FALSE(View().noMatches->ActiveSelf());
    Type("9");  // "add 29"
    EXPECT_EQ(Listed(), std::vector<int>{29});
    Type("x");
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(View().noMatches->ActiveSelf());
    View().clearSearchButton->OnClick.Raise();
    world->Frame();
    EXPECT_EQ(Listed(), before);
    EXPECT_FALSE(View().noMatches->ActiveSelf());
    EXPECT_TRUE(View().searchField->IsFocused());
}

TEST_F(AddonsListSearchTest, NoSpinnerShowsUnderTheMatchesWhileMoreRecordsWait) {
    world->Fill(200, Arrival::WhenAsked, Arrival::WhenAsked);
    page = world->Open();
    Settle();
    const engine::GameObject& spinner = View().LoadingElement().Object();
    // Without waiting records the spinner would be off anyway, and the check under the matches
    // would pass without proving anything.
    ASSERT_TRUE(spinner.ActiveSelf()) << "every record was listed";
    View().searchButton->OnClick.Raise();
    Type("zzz");
    EXPECT_TRUE(View().noMatches->ActiveSelf());
    EXPECT_FALSE(spinner.ActiveSelf());
    page->Search()->Close();
    world->Frame();
    EXPECT_TRUE(spinner.ActiveSelf());
}

TEST_F(AddonsListSearchTest, TheBackKeyClosesTheSearchBeforeAnythingElse) {
    world->Fill(12, Arrival::WhenAsked, Arrival::WhenAsked);
    page = world->Open();
    Settle();
    View().searchButton->OnClick.Raise();
    Type("tambahan 1");
    // A single call has to close the field, drop the filter and bring the title back, while the
    // page stays on top of the stack.
    page->OnEscape();
    EXPECT_FALSE(page->Search()->IsOpen());
    EXPECT_FALSE(page->Search()->IsFiltering());
    EXPECT_TRUE(View().headerTitle->ActiveSelf());
    EXPECT_EQ(Listed().size(), 5u);
    EXPECT_EQ(world->stack.Top(), page);
}

TEST_F(AddonsListSearchTest, NamesThatArriveLaterJoinTheMatches) {
    auto records = world->Fill(12, Arrival::WhenTold, Arrival::WhenAsked);
    page = world->Open();
    Settle();
    View().searchButton->OnClick.Raise();
    Type("add");
    EXPECT_TRUE(Listed().empty());
    // Record 3 gets its name before record 1, yet 1 is expected first: matches keep the list's
    // order, not the order of arrival.
    records[3]->ArriveName();
    records[1]->ArriveName();
    world->Frame();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3}));
    // Only the records the list asked for are followed.
    records[9]->ArriveName();
    world->Frame();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3}));
}

// A name shown from the cache and then replaced by the server's newer one is found by the new
// name only, whether it was known when the index was built or came later.
TEST_F(AddonsListSearchTest, ANewerNameReplacesTheOldOneInTheMatches) {
    auto records = world->Fill(12, Arrival::WhenTold, Arrival::WhenAsked);
    // Record 2 has its name before the index is built and record 4 gets one only after Settle, so
    // the two renames below take the two different ways into the index.
    records[2]->ArriveName();
    page = world->Open();
    Settle();
    records[4]->ArriveName();
    world->Frame();
    View().searchButton->OnClick.Raise();
    Type("add");
    EXPECT_EQ(Listed(), (std::vector<int>{2, 4}));
    records[2]->ArriveNewerName("Lighthouse");
    records[4]->ArriveNewerName("Lantern Lights");
    world->Frame();
    EXPECT_TRUE(Listed().empty()) << "the old names still match";
    // Closing empties the query; otherwise "ligh" would be added to "add". It then finds
    // "Lighthouse" by its first word and "Lantern Lights" by its second.
    page->Search()->Close();
    world->Frame();
    View().searchButton->OnClick.Raise();
    Type("ligh");
    EXPECT_EQ(Listed(), (std::vector<int>{2, 4}));
}

// On a narrow screen the chips run past the row's end; Tab reaches every one of them, the last
// ends fully inside the row, and so does a chip tapped where the row cuts it.
TEST_F(AddonsListSearchTest, ChipsPastTheRowsEndComeIntoViewWhenFocusedOrTapped) {
    // Set after the scene's constructor, which chooses 1080 by 1920, and before the page opens.
    // The next scene sets its own size again, so the narrow one does not carry over.
    engine::Canvas::SetScreenSize({480.0f, 1280.0f});
    std::vector<ScriptedAddonRecord*> records =
        world->Fill(AddonCategory::Kinds.size(), Arrival::WhenAsked, Arrival::WhenAsked);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i]->category = std::string(AddonCategory::Kinds[i].name);
    }
    page = world->Open();
    Settle();
    const engine::Rect row = View().categoryRow->Transform().WorldRect();
    // Half a unit of overhang is allowed at either end for rounding. The row's rectangle can be
    // read once because scrolling moves the chips, not the row.
    const auto inside = [&row](const engine::Button* chip) {
        const engine::Rect rect = chip->Transform().WorldRect();
        return rect.x >= row.x - 0.5f && rect.Max().x <= row.Max().x + 0.5f;
    };
    engine::Button* last = View().categoryChips.back();
    ASSERT_FALSE(inside(last)) << "the chips fit the narrow screen";
    // Stronger than not being inside: no part of the last chip may show, so focus has to scroll to
    // it.
    ASSERT_FALSE(engine::KeyboardFocus::VisiblePart(last->Object()));

    engine::KeyboardFocus& focus = engine::KeyboardFocus::Instance();
    focus.Clear();
    // The bound of 40 steps keeps a focus that never arrives from looping forever; the assertion
    // after the loop then fails. The frame after each step gives the row time to follow the focus.
    for (int i = 0; i < 40 && focus.Focused() != &last->Object(); ++i) {
        focus.Move(world->scene, 1);
        world->Frame();
    }
    ASSERT_EQ(focus.Focused(), &last->Object());
    EXPECT_TRUE(inside(last));
    focus.Clear();

    auto* scroll = View().categoryRow->GetComponent<engine::ScrollRect>();
    scroll->SetHorizontalNormalizedPosition(0.0f);
    Settle();
    engine::Button* cut = nullptr;
    for (engine::Button* chip : View().categoryChips) {
        const engine::Rect rect = chip->Transform().WorldRect();
        // Picks the first chip that starts before the row's right edge and ends beyond it. With an
        // edge at 480, a chip from 430 to 560 qualifies, while one ending at 480 does not.
        if (cut == nullptr && rect.x < row.Max().x && rect.Max().x > row.Max().x) {
            cut = chip;
        }
    }
    ASSERT_NE(cut, nullptr);
    // The tap goes to the middle of the visible part, since the chip's own middle may lie outside
    // the row. For a chip from 430 to 560 cut at 480 that is 455 rather than 495.
    Tap(engine::KeyboardFocus::VisiblePart(cut->Object())->Center());
    Settle();
    EXPECT_TRUE(inside(cut));
    EXPECT_TRUE(cut->Object().Find("Chosen")->ActiveSelf());
}

}  // namespace
}  // namespace catalogue
