/*
 * Operates a slider with the pointer and through its setters, and checks its value, its
 * notifications and the rectangles it moves. The fixture builds the slider with a fill and a
 * handle and records each reported value in a list, so tests can check which changes were reported
 * and in what order. With the slider at x 100..500, a value can be worked out directly from a
 * pointer position.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// A 400-wide slider at x 100 … 500 with a fill area and a handle area stretched over it.
class SliderTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject& object = MakeRect("slider", MakeCanvas("canvas"), {100, 100, 400, 60});
        object.AddComponent<Image>();
        GameObject& fillArea = MakeRect("fill area", object, {0, 0, 400, 60});
        fill = &MakeRect("fill", fillArea, {0, 0, 0, 0}).Transform();
        // Without a size of its own the fill gets its width from its anchors alone, so a value of
        // 0.25 makes it 0.25 * 400 = 100 wide.
        fill->SetAnchors({0, 0}, {0, 1});
        GameObject& handleArea = MakeRect("handle area", object, {0, 0, 400, 60});
        handle = &MakeRect("handle", handleArea, {0, 0, 60, 60}).Transform();
        // The pivot in the middle makes the handle's position its centre, which for 0.25 is 100 +
        // 0.25 * 400 = 200.
        handle->SetPivot({0.5f, 0.0f});
        handle->SetAnchoredPosition({0, 0});
        slider = object.AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Subscribed last, so the list holds just what happens after the setup.
        slider->OnValueChanged.Subscribe([this](float value) { values.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

// The pointer position maps to (300 - 100) / 400 * 10 = 5, then 7.5 at x 400. At x 700 it is past
// the end and held at 10. The press already sets the value, and the release at an unchanged place
// adds no fourth report.
TEST_F(SliderTest, TapAndDragSetTheValue) {
    slider->SetMaxValue(10.0f);
    Press({300, 130});
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    MoveTo({400, 130});
    MoveTo({700, 130});
    Release({700, 130});
    EXPECT_EQ(values, (std::vector<float>{5.0f, 7.5f, 10.0f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->WorldRect().width, 100.0f);
    EXPECT_FLOAT_EQ(fill->WorldRect().x, 100.0f);
    EXPECT_FLOAT_EQ(handle->Position().x, 200.0f);
}

struct ValueCase {
    const char* name;
    float min;
    float max;
    bool whole;
    float set;
    float expected;
};

class SliderValueTest : public SliderTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SliderValueTest, ClampedAndRounded) {
    const ValueCase& c = GetParam();
    // Range and rounding are set before the value, so the check covers SetValue itself and not a
    // later correction by another setter.
    slider->SetMaxValue(c.max);
    slider->SetMinValue(c.min);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected);
}

// The two rounded rows together call for the nearest whole number: cutting off the fraction would
// turn 42.6 into 42, and rounding down would turn -2.4 into -3.
INSTANTIATE_TEST_SUITE_P(Cases, SliderValueTest,
                         ::testing::Values(ValueCase{"InRange", 0, 1, false, 0.5f, 0.5f},
                                           ValueCase{"BelowMinimum", 0, 1, false, -3.0f, 0.0f},
                                           ValueCase{"AboveMaximum", 0, 1, false, 7.0f, 1.0f},
                                           ValueCase{"RoundedToWhole", 0, 100, true, 42.6f, 43.0f},
                                           ValueCase{"NegativeRoundedToWhole", -5, 5, true, -2.4f,
                                                     -2.0f}),
                         testsupport::ByName());

TEST_F(SliderTest, ProgressBarValuesWithoutNotify) {
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    // Setting the value it already has reports nothing. This also proves that the silent call
    // stored 0.5, since otherwise this one would be a change and appear in the list.
    slider->SetValue(0.5f);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->SetInteractable(false);
    // On an interactable slider this drag would end at (450 - 100) / 400 = 0.875.
    Drag({300, 130}, {450, 130});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace engine
