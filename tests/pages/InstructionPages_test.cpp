/*
 * Drives the short and long instruction pages through the app's page stack and compares what their
 * scroll views show with the packaged content file. The fixture loads that file itself, so the
 * expectations follow the asset and not strings copied into the tests. A test opens a page, lets
 * the scene settle, then reads the view's active blocks back as headlines. Views outlive the pages
 * that show them, so several tests hide one page and open another to see what a reused view
 * carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainMenuPage.h"
#include "app/framework/PageTypeName.h"
#include "engine/platform/Paths.h"
#include "engine/ui/ScrollRect.h"
#include "pages/InstructionContentFile.h"
#include "pages/LongInstructionPage.h"
#include "pages/ShortInstructionPage.h"
#include "tests/app/AppPagesScene.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

enum class Length { Short, Long };

class InstructionPagesTest : public AppPagesScene {
protected:
    void SetUp() override {
        AppPagesScene::SetUp();
        content = std::make_unique<InstructionContentFile>(InstructionContentFile::Load(
            engine::Paths::PackagedAssetsPath() / InstructionContentFile::FileName));
    }

    // Returns a reference into `content`, not a copy, so it can be called only after SetUp and the
    // result must not outlive the fixture.
    const std::vector<InstructionBlock>& Expected(InstructionType type, Length length) const {
        const InstructionBlockLists& lists = content->Of(type);
        return length == Length::Short ? lists.shortInstruction : lists.longInstruction;
    }

    // The active blocks in the scroll view's content, as the title each shows (or its text).
    template <class View>
    static std::vector<std::string> ShownBlocks(const View& view) {
        std::vector<std::string> shown;
        const engine::GameObject& blocks = view.TextScrollRect().Content()->Object();
        for (std::size_t i = 0; i < blocks.ChildCount(); ++i) {
            engine::GameObject& block = blocks.Child(i);
            // Hidden blocks are skipped here, so a test that cares about leftovers has to compare
            // ChildCount() as well.
            if (!block.ActiveSelf()) {
                continue;
            }
            engine::GameObject* title = block.Find("Title");
            // Follows the same rule as EnglishHeadlines: the title wins, the text stands in for
            // it. A block without a Title child must have a Text child, as the result is
            // dereferenced unchecked.
            shown.push_back(TextOf(title != nullptr ? *title : *block.Find("Text")));
        }
        return shown;
    }

    // What the blocks of the file show in English.
    static std::vector<std::string> EnglishHeadlines(const std::vector<InstructionBlock>& blocks) {
        std::vector<std::string> headlines;
        for (const InstructionBlock& block : blocks) {
            // The first entry is taken as the English one, so the file has to list English first.
            // A block with no title needs at least one text.
            headlines.push_back(block.title.empty() ? block.text.front().Item
                                                    : block.title.front().Item);
        }
        return headlines;
    }

    // Null until SetUp has loaded the file.
    std::unique_ptr<InstructionContentFile> content;
};

struct FillCase {
    const char* name;
    InstructionType type;
    Length length;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const FillCase& fill, std::ostream* out) {
    *out << fill.name;
}

// WithParamInterface adds only the parameter; the gtest base class already comes in through the
// scene fixture.
class InstructionFillTest : public InstructionPagesTest,
                            public ::testing::WithParamInterface<FillCase> {};

TEST_P(InstructionFillTest, ThePageShowsTheBlocksOfItsTypeInOrder) {
    const FillCase fill = GetParam();
    const std::vector<std::string> expected = EnglishHeadlines(Expected(fill.type, fill.length));
    // The page class is a template argument, fixed at compile time, so the length has to pick a
    // branch.
    if (fill.length == Length::Short) {
        auto page = Open<ShortInstructionPage>(fill.type);
        Settle();
        EXPECT_EQ(ShownBlocks(page->ElementsContainer()), expected);
    } else {
        auto page = Open<LongInstructionPage>(fill.type);
        Settle();
        EXPECT_EQ(ShownBlocks(page->ElementsContainer()), expected);
    }
}

// Three types by two lengths. Shaders is left out because both pages refuse it, which has its own
// test below.
INSTANTIATE_TEST_SUITE_P(
    EveryTypeAndLength, InstructionFillTest,
    ::testing::Values(FillCase{"ShortAddon", InstructionType::Addon, Length::Short},
                      FillCase{"ShortWorld", InstructionType::World, Length::Short},
                      FillCase{"ShortSkins", InstructionType::Skins, Length::Short},
                      FillCase{"LongAddon", InstructionType::Addon, Length::Long},
                      FillCase{"LongWorld", InstructionType::World, Length::Long},
                      FillCase{"LongSkins", InstructionType::Skins, Length::Long}),
    testsupport::ByName());

TEST_F(InstructionPagesTest, TheSameKindOpenedTwiceShowsItsBlocksOnce) {
    auto first = Open<ShortInstructionPage>(InstructionType::Addon);
    Settle();
    // Taken before hiding: the page is disposed then, while the view stays alive to be compared
    // with the second page's.
    ShortInstructionPageElementsContainer* view = &first->ElementsContainer();
    stack.HideLastPage();
    Settle();
    ASSERT_TRUE(first->IsDisposed());
    auto second = Open<ShortInstructionPage>(InstructionType::Addon);
    Settle();
    EXPECT_EQ(&second->ElementsContainer(), view) << "the view is reused";
    EXPECT_EQ(ShownBlocks(*view),
              EnglishHeadlines(Expected(InstructionType::Addon, Length::Short)));
    // ShownBlocks skips hidden blocks, so this count is what catches blocks left over from the
    // first opening.
    EXPECT_EQ(view->TextScrollRect().Content()->Object().ChildCount(),
              Expected(InstructionType::Addon, Length::Short).size());
}

TEST_F(InstructionPagesTest, TheLongButtonOpensTheLongPageOfTheSameType) {
    auto page = Open<ShortInstructionPage>(InstructionType::World);
    Settle();
    TapOn(page->ElementsContainer().OnLongInstructionButton().Object());
    // The cast gives null for any other page, and the assertion stops the test before the pointer
    // is used.
    auto* top = dynamic_cast<LongInstructionPage*>(stack.Top().get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->ElementsContainer().GetInstructionType(), InstructionType::World);
    Settle();
    EXPECT_EQ(ShownBlocks(top->ElementsContainer()),
              EnglishHeadlines(Expected(InstructionType::World, Length::Long)));
    // The long page lies over the short one and does not replace it.
    EXPECT_EQ(stack.Count(), 2);
}

TEST_F(InstructionPagesTest, TheBackButtonOfEitherPageOpensTheMenuOverIt) {
    auto shortPage = Open<ShortInstructionPage>(InstructionType::Skins);
    Settle();
    TapOn(shortPage->ElementsContainer().BackButton().Object());
    EXPECT_EQ(PageTypeName(stack.Top().get()), "MainMenuPage");
    EXPECT_TRUE(shortPage->IsInStack());
    stack.HideLastPage();
    Settle();
    auto longPage = Open<LongInstructionPage>(InstructionType::Skins);
    Settle();
    TapOn(longPage->ElementsContainer().BackButton().Object());
    EXPECT_EQ(PageTypeName(stack.Top().get()), "MainMenuPage");
    // Hiding the first menu left the short page, so the stack holds the short page, the long page
    // and the second menu.
    EXPECT_EQ(stack.Count(), 3);
}

TEST_F(InstructionPagesTest, AReusedViewIsShownScrolledToTheTop) {
    auto first = Open<LongInstructionPage>(InstructionType::Addon);
    Settle();
    engine::ScrollRect& scroll = first->ElementsContainer().TextScrollRect();
    // 0 is the bottom of the content and 1 the top.
    scroll.SetVerticalNormalizedPosition(0.0f);
    Frames(2);
    // Without a real scroll offset first, the check for the top at the end would pass on a view
    // that was never reset.
    ASSERT_GT(scroll.Content()->AnchoredPosition().y, 1000.0f) << "scrolled down";
    stack.HideLastPage();
    Settle();
    auto second = Open<LongInstructionPage>(InstructionType::World);
    Settle();
    ASSERT_EQ(&second->ElementsContainer().TextScrollRect(), &scroll);
    EXPECT_NEAR(scroll.Content()->AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(InstructionPagesTest, ShadersAreRefusedAndTheViewGoesBackToItsPool) {
    // Opening and hiding a page first leaves a known view free, the one the refused page is
    // expected to take and give back.
    auto addon = Open<ShortInstructionPage>(InstructionType::Addon);
    Settle();
    ShortInstructionPageElementsContainer* view = &addon->ElementsContainer();
    stack.HideLastPage();
    Settle();
    // Written out instead of EXPECT_THROW because the message is checked too.
    try {
        ShortInstructionPage refused(stack, InstructionType::Shaders);
        ADD_FAILURE() << "a shaders page was made";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "_instructionType: Not expected instruction value");
    }
    EXPECT_THROW(LongInstructionPage(stack, InstructionType::Shaders), std::out_of_range);
    // The destructor of an object whose constructor throws does not run, so the view must have
    // been given back on the way out of the constructor.
    EXPECT_FALSE(view->Object().ActiveSelf()) << "nothing left on screen";
    EXPECT_EQ(view->Canvas(), nullptr);
    auto next = Open<ShortInstructionPage>(InstructionType::World);
    EXPECT_EQ(&next->ElementsContainer(), view) << "the refused page's view is reused";
    Settle();
    EXPECT_EQ(ShownBlocks(*view),
              EnglishHeadlines(Expected(InstructionType::World, Length::Short)));
}

}  // namespace
}  // namespace catalogue::testing
