/*
 * Checks that switches change state by tap and by call, report their changes, and move their
 * checkmark and knob to match. MakeSwitch builds a switch from three rectangles and records its
 * notifications in a list shared by the fixture, so tests can compare both the values and their
 * order. The group fixture adds three such switches to one ToggleGroup, with the first already on.
 * Knob movement depends on engine time, so a test sets the frame's time before running the frame.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class ToggleTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        // Must come first: it resets the input and sets the screen size before the canvas is made.
        UiTestScene::SetUp();
        canvas = &MakeCanvas("canvas");
    }
    // A switch: track (the toggle), an accent fill shown while on, and a knob.
    Toggle& MakeSwitch(const std::string& name, float y) {
        GameObject& track = MakeRect(name, *canvas, {100, y, 160, 80});
        track.AddComponent<Image>();
        GameObject& fill = MakeRect(name + " fill", track, {0, 0, 160, 80});
        auto* fillImage = fill.AddComponent<Image>();
        // The fill and the knob lie over the track, so they are taken out of hit testing to let a
        // tap reach the toggle on the track.
        fillImage->SetRaycastTarget(false);
        GameObject& knob = MakeRect(name + " knob", track, {0, 0, 64, 64});
        knob.AddComponent<Image>()->SetRaycastTarget(false);
        auto* toggle = track.AddComponent<Toggle>();
        toggle->SetCheckmark(fillImage);
        // With an 8 px inset in a track from x = 100 to 260, the 64 px knob starts at 108 when off
        // and ends at 252 when on.
        toggle->SetKnob(&knob.Transform(), 8.0f);
        // The name is captured by value because the subscription outlives this call.
        toggle->OnValueChanged.Subscribe([this, name](bool on) { changes.push_back({name, on}); });
        return *toggle;
    }

    GameObject* canvas = nullptr;
    std::vector<std::pair<std::string, bool>> changes;
};

TEST_F(ToggleTest, TapFlipsAndReports) {
    Toggle& toggle = MakeSwitch("sound", 100);
    Tap({150, 140});
    EXPECT_TRUE(toggle.IsOn());
    Tap({150, 140});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes,
              (std::vector<std::pair<std::string, bool>>{{"sound", true}, {"sound", false}}));
}

// The order matters: off to off changes nothing, the next call switches on silently, and the last
// one then repeats the state already set.
TEST_F(ToggleTest, SettingWithoutNotifyOrToTheSameStateRaisesNothing) {
    Toggle& toggle = MakeSwitch("sound", 100);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true, Notify::No);
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, NotInteractableIgnoresTaps) {
    Toggle& toggle = MakeSwitch("sound", 100);
    toggle.SetInteractable(false);
    Tap({150, 140});
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ToggleTest, CheckmarkAndKnobShowTheState) {
    Toggle& toggle = MakeSwitch("sound", 100);
    const RectTransform& knob = scene.Find("sound knob")->Transform();
    EXPECT_FALSE(toggle.Checkmark()->Enabled());
    EXPECT_FLOAT_EQ(knob.WorldRect().x, 108.0f);
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.Checkmark()->Enabled());
    // Half the slide time, so the knob must be strictly between its two ends after this frame.
    Time::BeginFrame(Toggle::KnobSlideSeconds / 2.0f);
    Frame();
    EXPECT_GT(knob.WorldRect().x, 108.0f) << "the knob did not start sliding";
    EXPECT_LT(knob.WorldRect().x + knob.WorldRect().width, 252.0f) << "the knob jumped";
    // Brings the total to one and a half slide times, so the knob must also stop at its end rather
    // than overshoot.
    Time::BeginFrame(Toggle::KnobSlideSeconds);
    Frame();
    EXPECT_FLOAT_EQ(knob.WorldRect().x + knob.WorldRect().width, 252.0f);
    // Time is shared by the whole process, so it is put back for later tests.
    Time::Reset();
}

// No frame runs after the switch is active again, so the knob cannot have got there by sliding.
TEST_F(ToggleTest, AnInactiveSwitchsKnobStandsAtItsEndAtOnce) {
    Toggle& toggle = MakeSwitch("sound", 100);
    const RectTransform& knob = scene.Find("sound knob")->Transform();
    toggle.Object().SetActive(false);
    toggle.SetIsOn(true);
    toggle.Object().SetActive(true);
    EXPECT_FLOAT_EQ(knob.WorldRect().x + knob.WorldRect().width, 252.0f);
}

class ToggleGroupTest : public ToggleTest {
protected:
    void SetUp() override {
        ToggleTest::SetUp();
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // Switches are 80 px high and 200 px apart, so a tap hits one alone: index 2 is tapped
            // at y = 540, inside 500 to 580.
            toggles.push_back(&MakeSwitch("t" + std::to_string(i), 100.0f + 200.0f * i));
            toggles.back()->SetGroup(group);
        }
        toggles[0]->SetIsOn(true);
        // Drops the notification from switching the first toggle on, so tests see only their own.
        changes.clear();
    }
    void TapToggle(int index) { Tap({150, 140.0f + 200.0f * index}); }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* toggle : toggles) {
            states.push_back(toggle->IsOn());
        }
        return states;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
};

// The toggle that goes off reports before the one that comes on.
TEST_F(ToggleGroupTest, OneOnAtATime) {
    TapToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"t0", false}, {"t2", true}}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
}

TEST_F(ToggleGroupTest, OnToggleStaysOnUnlessSwitchingOffIsAllowed) {
    TapToggle(0);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    group->SetAllowSwitchOff(true);
    TapToggle(0);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

// Clearing the whole group overrides the rule that one stays on, but leaves the rule itself in
// force.
TEST_F(ToggleGroupTest, AllOffEvenWithoutSwitchOff) {
    group->SetAllTogglesOff(Notify::No);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(group->AllowSwitchOff());
}

TEST_F(ToggleGroupTest, DestroyedMemberIsForgotten) {
    scene.Destroy(toggles[1]->Object());
    scene.FlushDestroyed();
    // The pointer is dangling after the flush, so it goes before States() can read it; index 1
    // below is then the former third toggle.
    toggles.erase(toggles.begin() + 1);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine
