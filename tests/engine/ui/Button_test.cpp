/*
 * Sends pointer input to a button in a small canvas scene and checks clicks, the pressed state and
 * the colour of its image. SetUp nests the button in a panel with a canvas group, so that a test
 * can block it directly or from above, and counts clicks through OnClick. Taps and frames come
 * from helpers of the base scene, whose own SetUp has to run first.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class ButtonTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject& panel = MakeRect("panel", MakeCanvas("canvas"), {0, 0, 1080, 1920});
        group = panel.AddComponent<CanvasGroup>();
        // Rectangles are x, y, width, height. The button spans 100..400 by 100..220, so (200, 150)
        // hits it and (600, 150) misses.
        GameObject& object = MakeRect("button", panel, {100, 100, 300, 120});
        image = object.AddComponent<Image>();
        // The colour test expects this as the button's normal colour, although it is set on the
        // image alone.
        image->SetColor(Color::FromRgb(0x3366CC));
        button = object.AddComponent<Button>();
        button->SetTargetGraphic(image);
        button->OnClick.Subscribe([this] { ++clicks; });
    }

    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TapClicks) {
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    Tap({600, 150});
    EXPECT_EQ(clicks, 1) << "a tap beside the button";
}

enum class Blocker { OwnSwitch, CanvasGroup, DisabledComponent };

class BlockedButtonTest : public ButtonTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(BlockedButtonTest, DoesNotClick) {
    switch (GetParam()) {
        case Blocker::OwnSwitch:
            button->SetInteractable(false);
            break;
        case Blocker::CanvasGroup:
            group->SetInteractable(false);
            break;
        case Blocker::DisabledComponent:
            button->SetEnabled(false);
            break;
    }
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, BlockedButtonTest,
                         ::testing::Values(Blocker::OwnSwitch, Blocker::CanvasGroup,
                                           Blocker::DisabledComponent),
                         [](const ::testing::TestParamInfo<Blocker>& blocker) {
                             // These strings become part of the test names, so they must be unique
                             // and free of spaces. The return after the switch serves values
                             // outside the enum.
                             switch (blocker.param) {
                                 case Blocker::OwnSwitch:
                                     return "OwnSwitch";
                                 case Blocker::CanvasGroup:
                                     return "CanvasGroup";
                                 case Blocker::DisabledComponent:
                                     return "DisabledComponent";
                             }
                             return "Unknown";
                         });

TEST_F(ButtonTest, ColourFollowsPressAndInteractableState) {
    // Held by value, so the expected colours stay fixed while the button changes state.
    const Selectable::Colors colors = button->GetColors();
    EXPECT_EQ(colors.normal, Color::FromRgb(0x3366CC));
    Press({200, 150});
    EXPECT_EQ(image->GetColor(), colors.pressed);
    EXPECT_NE(colors.pressed, colors.normal);
    Release({200, 150});
    EXPECT_EQ(image->GetColor(), colors.normal);
    group->SetInteractable(false);
    // A change in the group is looked for only after a frame has run, both when it blocks and when
    // it frees the button.
    Frame();
    EXPECT_EQ(image->GetColor(), colors.disabled);
    EXPECT_FLOAT_EQ(colors.disabled.a, 0.5f);
    group->SetInteractable(true);
    Frame();
    EXPECT_EQ(image->GetColor(), colors.normal);
}

TEST_F(ButtonTest, ReleaseBesideTheButtonLetsGoWithoutClick) {
    Press({200, 150});
    EXPECT_TRUE(button->IsPressed());
    // The pointer leaves while held down, so the release finds no button beneath it. The pressed
    // state must clear all the same, or the button would stay stuck.
    MoveTo({600, 150});
    Release({600, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

}  // namespace
}  // namespace engine
