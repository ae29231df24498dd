/*
 * Drives a dropdown through taps, setters and deactivation, and checks its value, caption,
 * placeholder and floating list. SetUp builds one dropdown with three options whose change
 * callback appends to a shared record, which tests compare with the changes they expect. Item
 * positions are looked up after the list opens and before the tap that closes it. World y points
 * up, so "below" means a smaller y.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

class DropdownTest : public testing::UiTestScene {
protected:
    // The base SetUp comes first because the helpers below build into its scene. The callback is
    // subscribed last, so values holds what a test causes and nothing from the setup.
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject& object = MakeRect("menu", MakeCanvas("canvas", 10), {100, 1000, 600, 120});
        object.AddComponent<Image>();
        caption = MakeRect("caption", object, {0, 0, 600, 120}).AddComponent<Text>();
        placeholder = MakeRect("placeholder", object, {0, 0, 600, 120}).AddComponent<Text>();
        placeholder->SetText("Choose…");
        dropdown = object.AddComponent<Dropdown>();
        dropdown->SetCaptionText(caption);
        dropdown->SetPlaceholder(placeholder);
        dropdown->AddOptions(std::vector<std::string>{"Add-ons", "Worlds", "Skins"});
        dropdown->OnValueChanged.Subscribe([this](int value) { values.push_back(value); });
    }
    // Centre of the list item `index` while the list is open.
    Vector2 ItemCentre(int index) {
        // Items are found by name, and the result is used without a null check: the list must be
        // open and index must be one of its options, counted from 0.
        GameObject* item = dropdown->ListObject()->Find("Item " + std::to_string(index));
        return item->Transform().WorldRect().Center();
    }
    // Closing the list only marks its objects for destruction; a test that counts scene objects
    // must flush them first.
    void EndFrame() { scene.FlushDestroyed(); }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    Text* placeholder = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, StartsWithNoChoiceAndShowsThePlaceholder) {
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndCloses) {
    // This is the centre of the dropdown: 100 + 600 / 2 across and 1000 + 120 / 2 up.
    Tap({400, 1060});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Taken before the tap, since the tap closes the list and the item can't be looked up
    // afterwards.
    const Vector2 worlds = ItemCentre(1);
    EXPECT_LT(worlds.y, 1000.0f) << "the list opens below the dropdown";
    Tap(worlds);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(values, std::vector<int>{1});
    EXPECT_EQ(caption->GetText(), "Worlds");
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_FALSE(dropdown->IsExpanded());
    EndFrame();
    // The single root left is the menu's canvas.
    EXPECT_EQ(scene.RootCount(), 1u) << "list and blocker are gone";
}

TEST_F(DropdownTest, ListIsDrawnAboveOtherCanvasesAndTakesTheirTaps) {
    // Order 500 is far above the menu canvas's 10, so the list has to sort by more than its own
    // canvas to come out on top.
    GameObject& overlay = MakeCanvas("overlay", 500);
    MakeRect("cover", overlay, {0, 0, 1080, 1920}).AddComponent<Image>()->SetRaycastTarget(false);
    dropdown->Show();
    const auto hits = EventSystem::RaycastAll(scene, ItemCentre(2));
    ASSERT_FALSE(hits.empty());
    // The front hit is a graphic inside the item, so the item's name is read from its parent.
    EXPECT_EQ(hits.front()->Object().Parent()->Name(), "Item 2");
}

TEST_F(DropdownTest, TheOpenListStandsOnAFrameOverAShadowAndTurnsTheArrow) {
    GameObject& arrow = MakeRect("arrow", dropdown->Object(), {540, 30, 60, 60});
    // With the pivot on the right edge, a plain half turn would swing the centre 60 units
    // sideways. The rest position is measured after this, so the comparison shows only what the
    // turn does.
    arrow.Transform().SetPivot({1.0f, 0.5f});
    dropdown->SetArrow(&arrow.Transform());
    const Rect arrowAtRest = arrow.Transform().WorldRect();
    std::vector<bool> expanded;
    dropdown->OnExpandedChanged.Subscribe([&expanded](bool open) { expanded.push_back(open); });

    Tap({400, 1060});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_FLOAT_EQ(arrow.Transform().LocalRotation(), 180.0f);
    EXPECT_EQ(arrow.Transform().WorldRect().Center(), arrowAtRest.Center())
        << "the arrow moved as it turned";
    const Rect panel = dropdown->ListObject()->Find("Panel")->Transform().WorldRect();
    const Rect frame = dropdown->ListObject()->Find("Frame")->Transform().WorldRect();
    const Rect shadow = dropdown->ListObject()->Find("Shadow")->Transform().WorldRect();
    EXPECT_LT(frame.x, panel.x);
    EXPECT_GT(frame.x + frame.width, panel.x + panel.width);
    EXPECT_LT(shadow.y, frame.y) << "the shadow does not fall below the frame";
    // The dropdown's bottom edge is at 1000; the panel has to leave room for the frame's width
    // beneath it.
    EXPECT_LE(panel.y + panel.height + dropdown->GetListStyle().frameWidth, 1000.0f)
        << "the frame covers the dropdown";

    Tap({400, 1060});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FLOAT_EQ(arrow.Transform().LocalRotation(), 0.0f);
    EXPECT_EQ(expanded, (std::vector<bool>{true, false}));
    EndFrame();
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChange) {
    // SetValue notifies too, so the record is cleared before the part under test.
    dropdown->SetValue(2);
    values.clear();
    Tap({400, 1060});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({900, 1800});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ResetToNoneIsReportedLikeAnyChange) {
    dropdown->SetValue(0);
    dropdown->SetValue(-1);
    // The repeated -1 changes nothing and must add no third entry.
    dropdown->SetValue(-1);
    EXPECT_EQ(values, (std::vector<int>{0, -1}));
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());
}

// One value to set and the value to read back. With three options the range is -1 to 2, so 7
// becomes 2 and -5 becomes -1.
struct ClampCase {
    const char* name;
    int set;
    int expected;
};

class DropdownClampTest : public DropdownTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(DropdownClampTest, ValueStaysInRange) {
    dropdown->SetValueWithoutNotify(GetParam().set);
    EXPECT_EQ(dropdown->Value(), GetParam().expected);
    EXPECT_TRUE(values.empty());
}

INSTANTIATE_TEST_SUITE_P(Values, DropdownClampTest,
                         ::testing::Values(ClampCase{"InRange", 2, 2}, ClampCase{"AboveLast", 7, 2},
                                           ClampCase{"BelowNone", -5, -1}),
                         testsupport::ByName());

TEST_F(DropdownTest, ClearingOptionsLeavesNoChoice) {
    dropdown->SetValue(1);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(caption->GetText(), "");
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded()) << "nothing to choose from";
}

TEST_F(DropdownTest, NotInteractableDoesNotOpen) {
    dropdown->SetInteractable(false);
    Tap({400, 1060});
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, DeactivatingTheDropdownClosesItsList) {
    dropdown->Show();
    dropdown->Object().SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace engine
