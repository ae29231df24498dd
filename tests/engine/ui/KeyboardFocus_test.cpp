/*
 * Runs keyboard focus and keyboard scrolling through a real frame loop, with input fed in as key
 * and pointer events. Each frame handles pointer events, then focus, and later rebuilds dirty
 * layout; tests press keys between frames and look at the focused name, the recorded clicks or the
 * scroll offset. Focus and input are process-wide state, so the fixture resets them around each
 * test. Buttons are placed by distance from the top of a 1080 x 1920 screen, while rects use y
 * pointing up.
 */
#include "engine/ui/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

class KeyboardFocusTest : public ::testing::Test {
public:
    // Anchors and pivot at zero make rect an offset from the parent's bottom-left corner. The
    // Image gives the object a graphic, which lets a plain rect cover the controls behind it.
    // Public because MakeTallView, a free function, calls it.
    GameObject& MakeRect(const std::string& name, GameObject& parent, Rect rect) {
        GameObject& object = scene.CreateObject(name, &parent);
        object.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        object.Transform().SetPivot({0.0f, 0.0f});
        object.Transform().SetSizeDelta(rect.Size());
        object.Transform().SetAnchoredPosition(rect.Position());
        object.AddComponent<Image>();
        return object;
    }

protected:
    void SetUp() override {
        Input::Reset();
        Time::Reset();
        KeyboardFocus::Instance().Clear();
        Canvas::SetScreenSize({1080.0f, 1920.0f});
        // Pointer events go before keyboard focus within one hook, so the focus step already sees
        // what a press in the same frame did.
        loop.AddHook(FramePhase::BeforeUpdate, [this] {
            EventSystem::Instance().Process(scene);
            KeyboardFocus::Instance().Process(scene);
        });
        loop.AddHook(FramePhase::BeforeRender, [] { LayoutRebuilder::RebuildDirty(); });
        page = &MakeCanvas("page", 0);
    }
    // The next test in the process shares these singletons, so neither focus nor a key still held
    // may outlive this one.
    void TearDown() override {
        KeyboardFocus::Instance().Clear();
        Input::Reset();
    }

    GameObject& MakeCanvas(const std::string& name, int order) {
        GameObject& object = scene.CreateObject(name);
        object.AddComponent<Canvas>()->SetSortingOrder(order);
        return object;
    }
    // A button placed by its top-left corner, y from the top like a screenshot.
    Button& MakeButton(const std::string& name, GameObject& parent, float left, float top) {
        // Flips y: with top 100 the bottom edge lies at 1920 - 100 - 100 = 1720 and the button
        // reaches up to 1820.
        GameObject& object = MakeRect(name, parent, {left, 1920.0f - top - 100.0f, 200.0f, 100.0f});
        auto* button = object.AddComponent<Button>();
        button->OnClick.Subscribe([this, name] { clicks.push_back(name); });
        return *button;
    }

    // Input moves on after the step, so a key pressed before the call still counts as newly
    // pressed while the hooks run.
    void Frame() {
        loop.Step(FrameSeconds);
        Input::BeginFrame();
    }
    // Holds the keys down together for one frame, which makes chords such as Shift and Tab, then
    // gives their release a frame of its own.
    void Press(std::vector<Key> keys) {
        for (Key key : keys) {
            Input::PressKey(key);
        }
        Frame();
        for (Key key : keys) {
            Input::ReleaseKey(key);
        }
        Frame();
    }
    std::string FocusedName() const {
        const GameObject* focused = KeyboardFocus::Instance().Focused();
        return focused ? focused->Name() : "none";
    }
    // The names Tab visits, from nothing focused, until it comes back to the first.
    std::vector<std::string> TabCycle() {
        // Starting from no focus makes the result independent of what was focused before. On a
        // normal return the focus rests on the first name again, so a following Shift+Tab steps
        // back from there.
        KeyboardFocus::Instance().Clear();
        std::vector<std::string> names;
        // The limit ends the loop if the focus never returns to the first name. With nothing to
        // focus, the second "none" matches the first and the result is just "none".
        for (int i = 0; i < 10; ++i) {
            Press({Key::Tab});
            if (!names.empty() && FocusedName() == names.front()) {
                break;
            }
            names.push_back(FocusedName());
        }
        return names;
    }

    Scene scene;
    // Declared after scene because it is constructed from it.
    FrameLoop loop{scene};
    GameObject* page = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(KeyboardFocusTest, TabVisitsTheControlsInReadingOrderAndShiftTabGoesBack) {
    MakeButton("second", *page, 600.0f, 100.0f);
    // Two units lower than "second" yet visited before it: so small a difference still counts as
    // the same row, where left goes first. Creation order differs from the expected order on
    // purpose.
    MakeButton("first", *page, 100.0f, 102.0f);
    MakeButton("third", *page, 100.0f, 800.0f);
    EXPECT_EQ(TabCycle(), (std::vector<std::string>{"first", "second", "third"}));
    Press({Key::Shift, Key::Tab});
    EXPECT_EQ(FocusedName(), "third") << "back from the first wraps to the last";
    Press({Key::Shift, Key::Tab});
    EXPECT_EQ(FocusedName(), "second");
}

TEST_F(KeyboardFocusTest, SkipsWhatATapCouldNotReach) {
    MakeButton("open", *page, 100.0f, 100.0f);
    MakeButton("off", *page, 100.0f, 300.0f).SetInteractable(false);
    MakeButton("inactive", *page, 100.0f, 500.0f).Object().SetActive(false);
    MakeButton("covered", *page, 100.0f, 700.0f);
    // Spans y 1020 to 1320 and is created after "covered", which lies at 1120 to 1220, so it is
    // drawn over it. "offscreen" ends up at y -180 to -80, below the screen.
    MakeRect("cover", *page, {0.0f, 1920.0f - 900.0f, 1080.0f, 300.0f});
    MakeButton("offscreen", *page, 100.0f, 2000.0f);
    EXPECT_EQ(TabCycle(), (std::vector<std::string>{"open"}));
}

TEST_F(KeyboardFocusTest, ABoxOnTopTrapsTheFocusAndTheFocusBelowComesBackWhenItCloses) {
    MakeButton("pageButton", *page, 100.0f, 100.0f);
    Press({Key::Tab});
    ASSERT_EQ(FocusedName(), "pageButton");
    GameObject& box = MakeCanvas("box", 10);
    MakeRect("blocker", box, {0.0f, 0.0f, 1080.0f, 1920.0f});
    MakeButton("yes", box, 100.0f, 900.0f);
    MakeButton("no", box, 600.0f, 900.0f);
    // No key is pressed here: a frame alone is enough for the focus to notice that the blocker
    // covers its control.
    Frame();
    EXPECT_EQ(FocusedName(), "none") << "the focused control is covered";
    EXPECT_EQ(TabCycle(), (std::vector<std::string>{"yes", "no"}));
    box.SetActive(false);
    Press({Key::Tab});
    EXPECT_EQ(FocusedName(), "pageButton");
}

TEST_F(KeyboardFocusTest, EnterAndSpaceClickTheFocusedControlOnly) {
    MakeButton("a", *page, 100.0f, 100.0f);
    MakeButton("b", *page, 100.0f, 400.0f);
    // Enter goes down with no focus and is released before Tab, so the later Enter is a fresh
    // press.
    Input::PressKey(Key::Enter);
    Frame();
    EXPECT_TRUE(clicks.empty()) << "nothing focused yet";
    Input::ReleaseKey(Key::Enter);
    Press({Key::Tab});
    Press({Key::Enter});
    Press({Key::Tab});
    Press({Key::Space});
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
}

TEST_F(KeyboardFocusTest, APointerPressDropsTheFocusAndHidesTheRing) {
    MakeButton("a", *page, 100.0f, 100.0f);
    Press({Key::Tab});
    // The ring is looked up after the first Tab has given it something to mark. It is deactivated
    // rather than destroyed when the focus goes, so the pointer can be read again below.
    GameObject* ring = scene.Find("KeyboardFocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveSelf());
    // The bottom right of the screen, well away from the button, which lies at x 100 to 300 and y
    // 1720 to 1820.
    Input::PressPointer({900.0f, 100.0f});
    Frame();
    Input::ReleasePointer({900.0f, 100.0f});
    Frame();
    EXPECT_EQ(FocusedName(), "none");
    EXPECT_FALSE(ring->ActiveSelf());
    Press({Key::Enter});
    EXPECT_TRUE(clicks.empty());
}

// Keys pressed one after another over a tall view, and its content's anchored y after them: the
// distance scrolled down.
struct ScrollCase {
    const char* name;
    std::vector<Key> keys;
    float scrolled;
};

class KeyboardScrollTest : public KeyboardFocusTest,
                           public ::testing::WithParamInterface<ScrollCase> {};

// A 1000 x 1000 vertical view at (40, 460) over a 3000-tall content pinned at its top.
RectTransform& MakeTallView(KeyboardFocusTest& test, Scene& scene, GameObject& page) {
    GameObject& viewObject = test.MakeRect("view", page, {40.0f, 460.0f, 1000.0f, 1000.0f});
    GameObject& contentObject = scene.CreateObject("content", &viewObject);
    RectTransform& content = contentObject.Transform();
    // Anchored to the view's top edge with a top pivot, the content sits at y 0 when unscrolled
    // and its y grows by the distance scrolled down. The zero width delta makes it as wide as the
    // view.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 3000.0f});
    auto* view = viewObject.AddComponent<ScrollRect>();
    view->SetHorizontal(false);
    view->SetContent(&content);
    return content;
}

TEST_P(KeyboardScrollTest, MovesTheLargestReachableView) {
    RectTransform& content = MakeTallView(*this, scene, *page);
    // A smaller view elsewhere is not the one that moves.
    GameObject& small = MakeRect("small", *page, {40.0f, 1500.0f, 300.0f, 300.0f});
    // This content is also taller than its view, so it stays put because of the choice of view and
    // not for want of room to scroll.
    GameObject& smallContent = scene.CreateObject("content", &small);
    smallContent.Transform().SetSizeDelta({0.0f, 3000.0f});
    small.AddComponent<ScrollRect>()->SetContent(&smallContent.Transform());
    Frame();
    for (Key key : GetParam().keys) {
        Press({key});
    }
    EXPECT_NEAR(content.AnchoredPosition().y, GetParam().scrolled, 0.5f);
    EXPECT_NEAR(smallContent.Transform().AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(KeyboardFocusTest, RepeatsOfAHeldKeyScrollAgain) {
    RectTransform& content = MakeTallView(*this, scene, *page);
    Frame();
    // The key stays down throughout. The press and the two repeats scroll 100 each, and the frame
    // between them without a repeat adds nothing, which gives 300.
    Input::PressKey(Key::Down);
    Frame();
    Input::RepeatKey(Key::Down);
    Frame();
    Frame();
    Input::RepeatKey(Key::Down);
    Frame();
    EXPECT_NEAR(content.AnchoredPosition().y, 300.0f, 0.5f);
}

TEST_F(KeyboardFocusTest, AFocusedTextFieldKeepsTheArrowsHomeAndEndForItsCaret) {
    RectTransform& content = MakeTallView(*this, scene, *page);
    GameObject& box = MakeRect("field", *page, {40.0f, 1600.0f, 600.0f, 100.0f});
    auto* field = box.AddComponent<TextField>();
    field->valueText = scene.CreateObject("value", &box).AddComponent<Text>();
    Frame();
    field->Focus();
    Input::AddText("ab");
    Frame();
    // The caret starts at 2, after "ab". End keeps it there, Left gives 1, Home 0 and the last
    // Right 1, while Up and Down leave no mark on the result.
    for (Key key : {Key::Down, Key::End, Key::Left, Key::Home, Key::Up, Key::Right}) {
        Press({key});
    }
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(field->CaretPosition(), 1u);
    // The page keys still scroll, and once the field lets go the arrows do too.
    Press({Key::PageDown});
    EXPECT_NEAR(content.AnchoredPosition().y, 900.0f, 0.5f);
    field->Blur();
    Press({Key::Up});
    EXPECT_NEAR(content.AnchoredPosition().y, 800.0f, 0.5f);
}

// The view shows 1000 of 3000 units, so offsets run from 0 to 2000. An arrow moves a tenth of the
// view, 100, and a page key nine tenths, 900; three page keys would reach 2700 and stop at 2000.
INSTANTIATE_TEST_SUITE_P(
    KeyboardFocus, KeyboardScrollTest,
    ::testing::Values(
        ScrollCase{"DownATenthOfTheView", {Key::Down}, 100.0f},
        ScrollCase{"UpAtTheTopStays", {Key::Up}, 0.0f},
        ScrollCase{"DownAndUp", {Key::Down, Key::Down, Key::Up}, 100.0f},
        ScrollCase{"PageDown", {Key::PageDown}, 900.0f},
        ScrollCase{"PageDownStopsAtTheEnd", {Key::PageDown, Key::PageDown, Key::PageDown}, 2000.0f},
        ScrollCase{"End", {Key::End}, 2000.0f},
        ScrollCase{"EndThenHome", {Key::End, Key::Home}, 0.0f},
        ScrollCase{"LeftIsNotForAVerticalView", {Key::Left}, 0.0f}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
