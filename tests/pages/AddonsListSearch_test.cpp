#include "pages/AddonsListSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/AddonsListPage.h"
#include "tests/pages/AddonsListScene.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using testing::Arrival;

class AddonsListSearchTest : public testing::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::AddonsListScene>();
    }
    void TearDown() override {
        world.reset();
        LanguageFixture::TearDown();
    }

    // Frames until the index's thread has handed its result over.
    void Settle() {
        for (int i = 0; i < 60; ++i) {
            engine::BackgroundWork::WaitUntilIdle(std::chrono::seconds(5));
            world->Frame();
        }
    }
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
            numbers.push_back(dynamic_cast<testing::ScriptedAddonRecord&>(*record).Number);
        }
        return numbers;
    }

    std::unique_ptr<testing::AddonsListScene> world;
    std::shared_ptr<AddonsListPage> page;
};

TEST_F(AddonsListSearchTest, TypingShowsTheMatchesInListOrderAndEmptyingShowsEveryRecordAgain) {
    // Every name known from the start, as packaged records have them.
    for (auto* record : world->Fill(30, Arrival::WhenTold, Arrival::WhenAsked)) {
        record->ArrivePreviewInformation();
    }
    page = world->Open();
    Settle();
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

TEST_F(AddonsListSearchTest, TheBackKeyClosesTheSearchBeforeAnythingElse) {
    world->Fill(12, Arrival::WhenAsked, Arrival::WhenAsked);
    page = world->Open();
    Settle();
    View().searchButton->OnClick.Raise();
    Type("tambahan 1");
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
    records[3]->ArriveName();
    records[1]->ArriveName();
    world->Frame();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3}));
    // Only the records the list asked for are followed.
    records[9]->ArriveName();
    world->Frame();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace catalogue
