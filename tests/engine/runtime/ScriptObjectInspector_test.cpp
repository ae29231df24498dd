/*
 * Checks the answers scripts get about an object on the screen: which part of it can be seen, and
 * why it cannot be seen or touched. The fixture nests a button in a panel on a canvas, and the
 * tests move, hide, mask or cover these before asking again. VisiblePart gives a rectangle or a
 * reason, while WhyNotTouchable gives a reason or nothing. The reasons are compared word for word,
 * as phrases that begin with "it" or "its".
 */
#include "engine/runtime/ScriptObjectInspector.h"

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// A screen-wide canvas holding a panel with a button in it.
class ScriptObjectInspectorTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        canvas = &MakeCanvas("Canvas");
        panel = &MakeRect("Panel", *canvas, {100, 100, 600, 600});
        // Placed relative to the panel, so on the screen it covers (100 + 50, 100 + 50) with
        // 200x100. The points and rectangles below follow from this.
        button = &MakeRect("Button", *panel, {50, 50, 200, 100});
        button->AddComponent<Button>()->SetTargetGraphic(button->AddComponent<Image>());
    }

    std::string WhyHidden(const GameObject& object) {
        std::string why;
        // The reason is written only when there is no visible part, so a visible object gives a
        // fixed word that matches no expected reason.
        return ScriptObjectInspector::VisiblePart(object, &why) ? "visible" : why;
    }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
};

TEST_F(ScriptObjectInspectorTest, VisiblePartIsTheRectangleOnTheScreenAndInsideMasks) {
    EXPECT_EQ(ScriptObjectInspector::VisiblePart(*button, nullptr), (Rect{150, 150, 200, 100}));
    button->Transform().SetAnchoredPosition({-200.0f, 50.0f});
    // The button now starts at 100 - 200 = -100 and ends at 100; the screen's edge cuts it to 0 to
    // 100.
    EXPECT_EQ(ScriptObjectInspector::VisiblePart(*button, nullptr), (Rect{0, 150, 100, 100}));
    panel->AddComponent<RectMask2D>();
    button->Transform().SetAnchoredPosition({500.0f, 50.0f});
    // The button spans 600 to 800 and the panel 100 to 700, so the mask leaves 600 to 700. Without
    // the mask it would be whole, as the screen is wider.
    EXPECT_EQ(ScriptObjectInspector::VisiblePart(*button, nullptr), (Rect{600, 150, 100, 100}));
}

struct HiddenCase {
    const char* name;
    // Gets all three objects, since the cause may lie in the button itself or in something above
    // it.
    std::function<void(GameObject& canvas, GameObject& panel, GameObject& button)> change;
    const char* why;
};

class ScriptObjectInspectorHiddenTest : public ScriptObjectInspectorTest,
                                        public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(ScriptObjectInspectorHiddenTest, SaysWhyTheObjectIsNotVisible) {
    // The fixture builds a new scene for each case, so one change cannot affect the next.
    GetParam().change(*canvas, *panel, *button);
    EXPECT_EQ(WhyHidden(*button), GetParam().why);
}

// The question is always about the button, so a cause further up must be named with its path, as
// in Canvas/Panel. Off the screen, the position is the one on the screen: 100 + 2000 = 2100 and
// 100 + 50 = 150. For the mask, the button starts at 100 + 700 = 800, past the panel's edge at 700
// but still on the screen, so the mask is the only cause. A width of 0 is enough to count as
// zero-sized.
INSTANTIATE_TEST_SUITE_P(
    ScriptObjectInspector, ScriptObjectInspectorHiddenTest,
    ::testing::Values(
        HiddenCase{"Inactive", [](GameObject&, GameObject&, GameObject& b) { b.SetActive(false); },
                   "it inactive"},
        HiddenCase{"ParentInactive",
                   [](GameObject&, GameObject& p, GameObject&) { p.SetActive(false); },
                   "it inactive (Canvas/Panel is inactive)"},
        HiddenCase{"OnNoCanvas",
                   [](GameObject&, GameObject& p, GameObject&) { p.SetParent(nullptr); },
                   "it on no canvas"},
        HiddenCase{"CanvasDisabled",
                   [](GameObject& c, GameObject&, GameObject&) {
                       c.GetComponent<Canvas>()->SetEnabled(false);
                   },
                   "its canvas Canvas not drawn"},
        HiddenCase{"FadedOut",
                   [](GameObject&, GameObject& p, GameObject&) {
                       p.AddComponent<CanvasGroup>()->SetAlpha(0.0f);
                   },
                   "it fully transparent (canvas group on Canvas/Panel)"},
        HiddenCase{"ZeroSized",
                   [](GameObject&, GameObject&, GameObject& b) {
                       b.Transform().SetSizeDelta({0.0f, 100.0f});
                   },
                   "it zero-sized"},
        HiddenCase{"OffTheScreen",
                   [](GameObject&, GameObject&, GameObject& b) {
                       b.Transform().SetAnchoredPosition({2000.0f, 50.0f});
                   },
                   "it off the screen at (2100, 150) 200x100"},
        HiddenCase{"OutsideTheMask",
                   [](GameObject&, GameObject& p, GameObject& b) {
                       p.AddComponent<RectMask2D>();
                       b.Transform().SetAnchoredPosition({700.0f, 50.0f});
                   },
                   "it outside the mask of Canvas/Panel"}),
    testsupport::ByName());

TEST_F(ScriptObjectInspectorTest, TouchReachesTheObjectOrItsChildren) {
    EXPECT_EQ(ScriptObjectInspector::WhyNotTouchable(*button, {250, 200}), std::nullopt);
    // The caption covers the whole button, so the touch at its centre, (250, 200), now lands on
    // the child. That still counts as reaching the button.
    GameObject& caption = MakeRect("Caption", *button, {0, 0, 200, 100});
    caption.AddComponent<Image>();
    EXPECT_EQ(ScriptObjectInspector::WhyNotTouchable(*button, {250, 200}), std::nullopt);
}

TEST_F(ScriptObjectInspectorTest, TouchMissesWhatIsCoveredOrSwitchedOff) {
    // Beyond the panel, which ends at 700 in both directions, so no graphic lies under the point.
    EXPECT_EQ(ScriptObjectInspector::WhyNotTouchable(*button, {900, 1500}),
              "nothing there takes touches");

    button->GetComponent<Button>()->SetInteractable(false);
    EXPECT_EQ(ScriptObjectInspector::WhyNotTouchable(*button, {250, 200}),
              "it not interactable (Canvas/Panel/Button is switched off)");
    // Switched on again, so the next refusal can only come from the group on the panel.
    button->GetComponent<Button>()->SetInteractable(true);

    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(ScriptObjectInspector::WhyNotTouchable(*button, {250, 200}),
              "it not interactable (a canvas group above it turns touches off)");

    GameObject& overlay = MakeCanvas("Overlay", 1);
    MakeRect("Sheet", overlay, {0, 0, 1080, 1920}).AddComponent<Image>();
    // The group on the panel still turns touches off, yet the answer names the sheet: what covers
    // the object is reported first.
    EXPECT_EQ(ScriptObjectInspector::WhyNotTouchable(*button, {250, 200}),
              "it covered by Overlay/Sheet");
}

}  // namespace
}  // namespace engine
