/*
 * Checks when a scrolled content rectangle asks for elements to be added or removed at either end,
 * for the vertical checker, the horizontal checker and their base class. The fixture builds a
 * checker on a shared content object; a test places that object, calls Recalculate and then reads
 * the four answers. That order matters, because the answers come from the last Recalculate and not
 * from the current position. A table of cases covers both axes, while separate tests cover the
 * sampling, the base class and the pivot comparison.
 */
#include "pages/NeedChangeElementChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "pages/HorizontalNeedChangeElementChecker.h"
#include "pages/VerticalNeedChangeElementChecker.h"

namespace catalogue {
namespace {

using engine::Axis;
using engine::Vector2;

// An end with less than this beyond it asks for an element; exactly 500 is enough.
constexpr float Show = 500.0f;
// An end with more than this beyond it gives an element up; exactly 1000 stays. From 500 to 1000
// neither change is asked for.
constexpr float Hide = 1000.0f;

struct Needs {
    bool addAtTop;
    bool removeAtTop;
    bool addAtBottom;
    bool removeAtBottom;
};

struct CheckerCase {
    const char* name;
    Axis axis;
    float sizeDelta;  // along the axis
    float pivot;
    float anchoredPosition;
    Needs expected;
};

class CheckerTest : public ::testing::Test {
protected:
    // Both deltas are set here, so a test that constructs a checker directly has to set them
    // itself.
    std::unique_ptr<NeedChangeElementChecker> Make(Axis axis) {
        std::unique_ptr<NeedChangeElementChecker> made;
        if (axis == Axis::Vertical) {
            made = std::make_unique<VerticalNeedChangeElementChecker>(content.Transform());
        } else {
            made = std::make_unique<HorizontalNeedChangeElementChecker>(content.Transform());
        }
        made->SetDeltaForElementShow(Show);
        made->SetDeltaForElementHide(Hide);
        return made;
    }
    void Place(Axis axis, float sizeDelta, float pivot, float anchoredPosition) {
        // The axis value doubles as the Vector2 index, so the enum's numbers have to match the
        // order of the components.
        const int i = static_cast<int>(axis);
        Vector2 size;
        size[i] = sizeDelta;
        // The cross axis gets a centred pivot and default size and position; the numbers of a case
        // go to the tested axis alone.
        Vector2 pivotValue{0.5f, 0.5f};
        pivotValue[i] = pivot;
        Vector2 position;
        position[i] = anchoredPosition;
        content.Transform().SetSizeDelta(size);
        content.Transform().SetPivot(pivotValue);
        content.Transform().SetAnchoredPosition(position);
    }

    engine::Scene scene;
    // Initialised from scene, so it has to stay declared after it.
    engine::GameObject& content = scene.CreateObject("content");
};

class Checker : public CheckerTest, public ::testing::WithParamInterface<CheckerCase> {};

// Traced for VerticalScrolledFar: P = 3000 * 1 - 2600 = 400, so 2600 lies beyond the top, more
// than 1000, and asks for a removal, while 400 beyond the bottom is below 500 and asks for an add.
// The AtShow and AtHide cases land exactly on 500 and 1000, where a comparison with <= or >= would
// fail them.
TEST_P(Checker, ComparesTheExtentBeyondEachEndStrictly) {
    const CheckerCase& c = GetParam();
    auto checker = Make(c.axis);
    EXPECT_EQ(checker->Axis(), c.axis);
    Place(c.axis, c.sizeDelta, c.pivot, c.anchoredPosition);
    checker->Recalculate();
    EXPECT_EQ(checker->NeedAddAtTop(), c.expected.addAtTop);
    EXPECT_EQ(checker->NeedRemoveAtTop(), c.expected.removeAtTop);
    EXPECT_EQ(checker->NeedAddAtBottom(), c.expected.addAtBottom);
    EXPECT_EQ(checker->NeedRemoveAtBottom(), c.expected.removeAtBottom);
}

// Vertical: beyond the top lies S - P, beyond the bottom P (P = S * pivot - position).
// Horizontal: beyond the left (top) lies P, beyond the right (bottom) S - P.
INSTANTIATE_TEST_SUITE_P(
    NeedChangeElementChecker, Checker,
    ::testing::Values(
        CheckerCase{"VerticalEmpty", Axis::Vertical, -1600, 1, 0, {true, false, true, false}},
        CheckerCase{"VerticalAtTop", Axis::Vertical, 2000, 1, 0, {true, false, false, true}},
        CheckerCase{"VerticalMiddle", Axis::Vertical, 1400, 1, 700, {false, false, false, false}},
        CheckerCase{
            "VerticalBottomPivot", Axis::Vertical, 1400, 0, -700, {false, false, false, false}},
        CheckerCase{
            "VerticalScrolledFar", Axis::Vertical, 3000, 1, 2600, {false, true, true, false}},
        CheckerCase{
            "VerticalAtShowIsEnough", Axis::Vertical, 1000, 1, 500, {false, false, false, false}},
        CheckerCase{
            "VerticalAtHideStays", Axis::Vertical, 2000, 0, -1000, {false, false, false, false}},
        CheckerCase{"HorizontalEmpty", Axis::Horizontal, -1080, 0, 0, {true, false, true, false}},
        CheckerCase{"HorizontalAtLeft", Axis::Horizontal, 2000, 0, 0, {true, false, false, true}},
        CheckerCase{
            "HorizontalScrolledFar", Axis::Horizontal, 3000, 1, 400, {false, true, true, false}},
        CheckerCase{"HorizontalAtShowIsEnough",
                    Axis::Horizontal,
                    1000,
                    0,
                    -500,
                    {false, false, false, false}}),
    [](const ::testing::TestParamInfo<CheckerCase>& param) {
        return std::string(param.param.name);
    });

// At position 0 there is 2000 beyond the bottom, over the limit; at position 1000 there is 2000 -
// 1000 = 1000, which is no longer over it.
TEST_F(CheckerTest, AnswersFromTheOffsetOfTheLastRecalculate) {
    auto checker = Make(Axis::Vertical);
    Place(Axis::Vertical, 2000, 1, 0);
    checker->Recalculate();
    ASSERT_TRUE(checker->NeedRemoveAtBottom());
    content.Transform().SetAnchoredPosition({0.0f, 1000.0f});
    EXPECT_TRUE(checker->NeedRemoveAtBottom()) << "position changes count from the next sample";
    checker->Recalculate();
    EXPECT_FALSE(checker->NeedRemoveAtBottom());
}

// The placement is that of VerticalEmpty, where the vertical checker asks for an add at both ends,
// so the false answers come from the base class and not from the numbers.
TEST_F(CheckerTest, BaseClassNeverAsksForAChange) {
    NeedChangeElementChecker checker(content.Transform(), Axis::Vertical);
    checker.SetDeltaForElementShow(Show);
    checker.SetDeltaForElementHide(Hide);
    Place(Axis::Vertical, -1600, 1, 0);
    checker.Recalculate();
    EXPECT_FALSE(checker.NeedAddAtTop() || checker.NeedRemoveAtTop() || checker.NeedAddAtBottom() ||
                 checker.NeedRemoveAtBottom());
}

TEST_F(CheckerTest, PivotPositionIsComparedApproximately) {
    auto checker = Make(Axis::Horizontal);
    checker->SetTopPivotValue(1.0f);
    checker->SetBottomPivotValue(0.0f);
    // 1 - 1e-7 is still a float below 1, so an exact comparison would miss it. The y of 0 equals
    // the bottom value but belongs to the cross axis of a horizontal checker.
    content.Transform().SetPivot({1.0f - 1e-7f, 0.0f});
    EXPECT_TRUE(checker->IsPivotAtTopPosition());
    EXPECT_FALSE(checker->IsPivotAtBottomPosition()) << "the other axis does not count";
    content.Transform().SetPivot({0.999f, 0.5f});
    EXPECT_FALSE(checker->IsPivotAtTopPosition());
    content.Transform().SetPivot({0.0f, 1.0f});
    EXPECT_TRUE(checker->IsPivotAtBottomPosition());
}

}  // namespace
}  // namespace catalogue
