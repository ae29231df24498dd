/*
 * Opens the side menu over an add-ons list and checks, through taps and direct calls, which page
 * ends up on top of the stack. The tests start from OpenMenuOverList, then press a button of the
 * view or pick an entry of its guides dropdown. One parameterised body runs over a table of menu
 * items, and the plain tests cover the untouched menu, escape, a language change and the reuse of
 * a pooled view. Leaving the stack takes effect at once, while disposal is only checked after
 * Settle, so the order of those two steps matters throughout.
 */
#include "app/MainMenuPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/framework/PageTypeName.h"
#include "data/AddonPageDataStorage.h"
#include "engine/ui/Dropdown.h"
#include "pages/AddonsListPage.h"
#include "pages/ShortInstructionPage.h"
#include "prefs/language/NowLanguage.h"
#include "tests/app/AppPagesScene.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

using engine::SystemLanguage;

class MainMenuPageTest : public AppPagesScene {
protected:
    // The order fixes what the counts mean later: 2 is the list with one page over it, 1 is the
    // list alone.
    void OpenMenuOverList() {
        list = Open<AddonsListPage>(AddonPageDataStorage::Instance());
        Settle();
        menu = Open<MainMenuPage>();
        Settle();
    }

    // Reads through the menu pointer, so it may only be called after OpenMenuOverList has set it.
    MainMenuPageElementsContainer& View() const { return menu->ElementsContainer(); }
    engine::Dropdown& Chooser() const { return View().InstructionDropdown(); }

    // Opens the chooser with a tap and taps its entry.
    void ChooseInstruction(int entry) {
        TapOn(Chooser().Object());
        ASSERT_TRUE(Chooser().IsExpanded());
        // Entries are named by their zero-based position, so entry 2 is looked up as "Item 2" in
        // the list that the first tap opened.
        engine::GameObject* item = Chooser().ListObject()->Find("Item " + std::to_string(entry));
        ASSERT_NE(item, nullptr);
        TapOn(*item);
    }

    std::vector<std::string> EntryTexts() const {
        std::vector<std::string> texts;
        for (const auto& option : Chooser().Options()) {
            texts.push_back(option.text);
        }
        return texts;
    }

    // Holding the pages here keeps them alive after the stack lets them go, so a test can still
    // ask a closed menu whether it was disposed.
    std::shared_ptr<AddonsListPage> list;
    std::shared_ptr<MainMenuPage> menu;
};

enum class Item { Addons, Instruction, PrivacyPolicy, Settings, Back, Backdrop };

struct ItemCase {
    const char* name;
    Item item;
    int entry;  // for Item::Instruction
    const char* expectedTop;
    // Empty for items that do not lead to an instruction page, which skips the type check.
    std::optional<InstructionType> expectedType;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes.
void PrintTo(const ItemCase& item, std::ostream* out) {
    *out << item.name;
}

class MainMenuItemTest : public MainMenuPageTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(MainMenuItemTest, EachItemClosesTheMenuAndOpensItsPageOnTop) {
    const ItemCase item = GetParam();
    OpenMenuOverList();
    switch (item.item) {
        case Item::Addons:
            TapOn(View().ToAddonsButton().Object());
            break;
        case Item::Instruction:
            // A failed ASSERT inside the helper only returns from the helper, so this wrapper is
            // what stops the test body as well.
            ASSERT_NO_FATAL_FAILURE(ChooseInstruction(item.entry));
            break;
        case Item::PrivacyPolicy:
            TapOn(View().ToPrivacyPolicyButton().Object());
            break;
        case Item::Settings:
            TapOn(View().ToSettingsButton().Object());
            break;
        case Item::Back:
            TapOn(View().BackButton().Object());
            break;
        case Item::Backdrop:
            // Taps a bare position instead of a named object; the case expects the same outcome as
            // the back button.
            Tap({1000.0f, 960.0f});
            break;
    }
    // Checked before Settle: the menu must already be out of the stack here, although its disposal
    // is only expected further down.
    EXPECT_FALSE(menu->IsInStack());
    EXPECT_EQ(Chooser().Value(), -1) << "the chooser is reset after every choice";
    EXPECT_EQ(PageTypeName(stack.Top().get()), item.expectedTop);
    const bool opensPage = item.item != Item::Back && item.item != Item::Backdrop;
    EXPECT_EQ(stack.Count(), opensPage ? 2 : 1);
    // The type name cannot tell a new list from the old one, since both are AddonsListPage.
    // Comparing pointers does: the add-ons item must put a different list on top, while back and
    // backdrop must uncover the same one.
    EXPECT_EQ(stack.Top() == list, !opensPage);
    if (item.expectedType) {
        auto* page = dynamic_cast<ShortInstructionPage*>(stack.Top().get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ElementsContainer().GetInstructionType(), *item.expectedType);
    }
    Settle();
    EXPECT_TRUE(menu->IsDisposed());
}

// The entry is read only for Item::Instruction, so the 0 in the other rows has no effect. For
// guides the entries 0, 1 and 2 map to Addon, World and Skins.
INSTANTIATE_TEST_SUITE_P(
    ItemToPage, MainMenuItemTest,
    ::testing::Values(
        ItemCase{"AddonsOpensANewList", Item::Addons, 0, "AddonsListPage", std::nullopt},
        ItemCase{"FirstGuideOpensTheAddonInstruction", Item::Instruction, 0, "ShortInstructionPage",
                 InstructionType::Addon},
        ItemCase{"SecondGuideOpensTheWorldInstruction", Item::Instruction, 1,
                 "ShortInstructionPage", InstructionType::World},
        ItemCase{"ThirdGuideOpensTheSkinsInstruction", Item::Instruction, 2, "ShortInstructionPage",
                 InstructionType::Skins},
        ItemCase{"PrivacyPolicyOpensThePolicy", Item::PrivacyPolicy, 0, "PrivacyPolicyPage",
                 std::nullopt},
        ItemCase{"SettingsOpensTheSettings", Item::Settings, 0, "SettingsPage", std::nullopt},
        ItemCase{"BackButtonReturnsToTheList", Item::Back, 0, "AddonsListPage", std::nullopt},
        ItemCase{"BackdropReturnsToTheList", Item::Backdrop, 0, "AddonsListPage", std::nullopt}),
    testsupport::ByName());

TEST_F(MainMenuPageTest, OpensWithNoGuideChosenAndOpensNothing) {
    OpenMenuOverList();
    EXPECT_EQ(Chooser().Value(), -1);
    EXPECT_EQ(EntryTexts(),
              (std::vector<std::string>{"How to install add-ons", "How to install worlds",
                                        "How to install skins"}));
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Top(), menu);
}

TEST_F(MainMenuPageTest, ClosingTheMenuClosesTheGuidesListWithIt) {
    OpenMenuOverList();
    TapOn(Chooser().Object());
    ASSERT_TRUE(Chooser().IsExpanded());
    menu->OnEscape();
    // Asserted before any frame runs, so the list must fold together with the escape and not when
    // the transition ends.
    EXPECT_FALSE(Chooser().IsExpanded()) << "no guide can be chosen from a leaving menu";
    EXPECT_EQ(stack.Top(), list);
    Settle();
    EXPECT_EQ(stack.Top(), list);
}

TEST_F(MainMenuPageTest, LanguageChangeRebuildsTheGuidesAndAMissingTextStaysEmpty) {
    OpenMenuOverList();
    // Replaced before the language switch because the entries are rebuilt on that change. With no
    // Indonesian text the third entry turns empty but stays in place, so the positions of the
    // guides do not shift.
    View().skinsButtonText = {{SystemLanguage::English, "Skins only in English"}};
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(EntryTexts(),
              (std::vector<std::string>{"Cara memasang add-on", "Cara memasang dunia", ""}));
    EXPECT_EQ(Chooser().Value(), -1);
    NowLanguage::Instance().SetLanguage(SystemLanguage::English);
    EXPECT_EQ(EntryTexts().back(), "Skins only in English");
}

TEST_F(MainMenuPageTest, ADisposedMenuNoLongerFollowsTheLanguageAndItsViewIsReused) {
    OpenMenuOverList();
    MainMenuPageElementsContainer* firstView = &View();
    // Counted while the menu is open, so the later drop by exactly one is the page's own
    // subscription.
    const std::size_t followers = NowLanguage::Instance().OnLanguageChange.Count();
    TapOn(View().BackButton().Object());
    Settle();
    ASSERT_TRUE(menu->IsDisposed());
    // The view's own labels keep following while pooled; the page does not.
    EXPECT_EQ(NowLanguage::Instance().OnLanguageChange.Count(), followers - 1);

    menu = Open<MainMenuPage>();
    Settle();
    // Same address means the second menu got the pooled view; the three entries then show that the
    // guides were not appended a second time.
    EXPECT_EQ(&View(), firstView);
    EXPECT_EQ(EntryTexts().size(), 3u);
    EXPECT_EQ(Chooser().Value(), -1);
}

}  // namespace
}  // namespace catalogue::testing
