/*
 * Drives a scroll view with simulated pointer, wheel and scrollbar input and checks where its
 * content ends up and how fast it moves. A frame passes pointer events to the scene before Update
 * and rebuilds dirty layouts before render. MakeView has to come first in a test, because MakeRow,
 * Settle and ContentTop work on the content it stores. With that content pinned at its top, its
 * anchored y is the distance scrolled, 0 at the start and 2000 at the end. Two helper components
 * stage a pivot change in the middle of a drag.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "tests/support/CaseNames.h"
#include "tests/support/PointerGestures.h"

#include <string>

#include "engine/core/FrameDemand.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float ViewTop = 1460.0f;  // the view spans y 460..1460 on screen
constexpr float Hidden = 2000.0f;   // content 3000 tall in a view 1000 tall

class Clicker : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Moves the content's pivot along y in its Update while keeping the content where it is on screen,
// as a recycling list does before it adds or removes an element.
class PivotChanger : public Component {
public:
    RectTransform* content = nullptr;
    float newPivotY = -1.0f;  // negative: nothing to do

protected:
    void Update() override {
        if (newPivotY < 0.0f) {
            return;
        }
        const float size = content->SizeDelta().y;
        // The offset runs from the anchor down to the content's bottom edge, which the new
        // position preserves. For 3000 tall, pivot 1 and y 100 it is 2900, so pivot 0 gives y
        // -2900. SizeDelta stands for the height here, which holds while both y anchors are equal.
        const float offset = size * content->Pivot().y - content->AnchoredPosition().y;
        content->SetPivot({content->Pivot().x, newPivotY});
        content->SetAnchoredPosition({content->AnchoredPosition().x, newPivotY * size - offset});
        newPivotY = -1.0f;
    }
};

// Compensates its own drag and velocity bookkeeping for pivot changes, through the hooks the
// scroll view offers subclasses.
class PivotAwareScrollRect : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& data) override {
        ScrollRect::OnBeginDrag(data);
        // Taken afresh for each drag, so a pivot changed between two drags is not corrected for in
        // OnDrag.
        _pivotForDrag = Content()->Pivot();
        _startPosition = Content()->AnchoredPosition();
        _previousDragPosition = _startPosition;
    }
    void OnDrag(PointerEventData& data) override {
        if (Content()->Pivot() != _pivotForDrag) {
            _pivotForDrag = Content()->Pivot();
            // Shifts the start by as much as the content's coordinates jumped since the last drag
            // event. If the drag began at y 0 and stood at 100 when pivot 1 became 0 on a
            // 3000-tall content, y is now -2900 and the start becomes 0 - 100 - 2900 = -3000. The
            // base handler must get this before it runs, or it would place the content from the
            // old start.
            _startPosition = _startPosition - _previousDragPosition + Content()->AnchoredPosition();
            SetContentStartPosition(_startPosition);
        }
        ScrollRect::OnDrag(data);
        _previousDragPosition = Content()->AnchoredPosition();
    }

protected:
    void Start() override {
        ScrollRect::Start();
        _pivotForUpdate = Content()->Pivot();
    }
    void LateUpdate() override {
        if (Content()->Pivot() != _pivotForUpdate) {
            // Takes the jumped coordinates as the previous position before the base class works
            // out the speed; otherwise the jump would count as movement.
            UpdatePrevData();
            _pivotForUpdate = Content()->Pivot();
        }
        ScrollRect::LateUpdate();
    }

private:
    Vector2 _pivotForDrag;
    // Kept apart from _pivotForDrag because LateUpdate meets a change before the next OnDrag does.
    // With one shared copy, OnDrag would find nothing to correct.
    Vector2 _pivotForUpdate;
    Vector2 _startPosition;
    Vector2 _previousDragPosition;
};

class ScrollRectTest : public ::testing::Test, protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        Input::Reset();
        Time::Reset();
        Canvas::SetScreenSize({1080.0f, 1920.0f});
        EventSystem::Instance().SetDragThreshold(10.0f);
        // Events are handled before Update, so a component's Update sees the content where this
        // frame's drag left it. The pivot test depends on that order.
        loop.AddHook(FramePhase::BeforeUpdate, [this] { EventSystem::Instance().Process(scene); });
        loop.AddHook(FramePhase::BeforeRender, [] { LayoutRebuilder::RebuildDirty(); });
        canvas.AddComponent<Canvas>();
    }
    void TearDown() override { Input::Reset(); }

    // A 1000 x 1000 view at (40, 460) over a 3000-tall content pinned at its top.
    template <class View = ScrollRect>
    View& MakeView() {
        GameObject& viewObject = scene.CreateObject("view", &canvas);
        RectTransform& viewRect = viewObject.Transform();
        viewRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        viewRect.SetPivot({0.0f, 0.0f});
        viewRect.SetSizeDelta({1000.0f, 1000.0f});
        viewRect.SetAnchoredPosition({40.0f, 460.0f});
        viewObject.AddComponent<Image>();
        GameObject& contentObject = scene.CreateObject("content", &viewObject);
        content = &contentObject.Transform();
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 3000.0f});
        View* view = viewObject.AddComponent<View>();
        view->SetHorizontal(false);
        view->SetContent(content);
        return *view;
    }
    // A tappable row at the top of the content.
    Clicker& MakeRow() {
        GameObject& row = scene.CreateObject("row", &content->Object());
        row.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        row.Transform().SetPivot({0.5f, 1.0f});
        row.Transform().SetSizeDelta({0.0f, 200.0f});
        row.AddComponent<Image>();
        return *row.AddComponent<Clicker>();
    }

    // Overrides the frame step of PointerGestures, so gestures run through this loop. Tests set
    // input before calling it, so BeginFrame follows the step instead of coming between the input
    // and the frame meant to read it.
    void Frame() override {
        loop.Step(FrameSeconds);
        Input::BeginFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Runs frames until the content has come to rest.
    void Settle(ScrollRect& view) {
        // Gives up after 1200 frames, 20 seconds of simulated time, without failing the test, so
        // callers assert the resting state they need.
        for (int i = 0; i < 1200; ++i) {
            const Vector2 before = content->AnchoredPosition();
            Frame();
            if (view.Velocity() == Vector2{} && content->AnchoredPosition() == before) {
                return;
            }
        }
    }
    float ContentTop() const { return content->WorldRect().Max().y; }

    // Declared before loop and canvas, which are built from it: members are initialised in the
    // order of declaration.
    Scene scene;
    FrameLoop loop{scene};
    GameObject& canvas = scene.CreateObject("canvas");
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, TapOnRowClicksWithoutScrolling) {
    MakeView();
    Clicker& row = MakeRow();
    Press({540.0f, 1360.0f});
    MoveTo({540.0f, 1366.0f});  // within the drag threshold
    Release({540.0f, 1366.0f});
    EXPECT_EQ(row.clicks, 1);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{}));
}

TEST_F(ScrollRectTest, DragOnRowScrollsWithoutClicking) {
    ScrollRect& view = MakeView();
    Clicker& row = MakeRow();
    Press({540.0f, 1360.0f});
    // The first step of 50 passes the threshold of 10 and begins the drag at 1410, so the content
    // moves 1560 - 1410 = 150, not 200.
    for (float y = 1410.0f; y <= 1560.0f; y += 50.0f) {
        MoveTo({540.0f, y});
    }
    // The drag counts from where it began, past the threshold.
    EXPECT_TRUE(view.IsDragging());
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150.0f);
    Release({540.0f, 1560.0f});
    EXPECT_EQ(row.clicks, 0);
    EXPECT_FALSE(view.IsDragging());
    EXPECT_GT(view.Velocity().y, 0.0f);
}

struct FlingCase {
    const char* name;
    ScrollRect::MovementType movement;
    float direction;  // +1 flings the content up (towards the list's end), -1 down
    float expectedRest;
};

// Adds the parameter through WithParamInterface because ScrollRectTest is already a gtest Test;
// TestWithParam would bring in a second Test base.
class Fling : public ScrollRectTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(Fling, ComesToRestAtTheEdge) {
    const FlingCase& c = GetParam();
    ScrollRect& view = MakeView();
    view.SetMovementType(c.movement);
    // Starts 1000 down, halfway through the hidden 2000. The drag begins at the first step of 150,
    // so six steps move the content by 750, to 1750 or 250. The last 250 to the edge must come
    // from the speed kept after release.
    view.SetVerticalNormalizedPosition(0.5f);
    Press({540.0f, 960.0f});
    for (int step = 1; step <= 6; ++step) {
        MoveTo({540.0f, 960.0f + c.direction * 150.0f * static_cast<float>(step)});
        const float y = content->AnchoredPosition().y;
        if (c.movement == ScrollRect::MovementType::Clamped) {
            EXPECT_TRUE(y >= 0.0f && y <= Hidden) << y;
        }
    }
    Release({540.0f, 960.0f + c.direction * 900.0f});
    EXPECT_NE(view.Velocity(), (Vector2{})) << "release with speed";

    Settle(view);
    EXPECT_EQ(view.Velocity(), (Vector2{}));
    EXPECT_NEAR(content->AnchoredPosition().y, c.expectedRest, 0.01f);
    const Vector2 rest = content->AnchoredPosition();
    Frames(10);
    EXPECT_EQ(content->AnchoredPosition(), rest) << "stays at rest";
}

INSTANTIATE_TEST_SUITE_P(
    ScrollRect, Fling,
    ::testing::Values(FlingCase{"ClampedToEnd", ScrollRect::MovementType::Clamped, 1.0f, Hidden},
                      FlingCase{"ClampedToStart", ScrollRect::MovementType::Clamped, -1.0f, 0.0f},
                      FlingCase{"ElasticToEnd", ScrollRect::MovementType::Elastic, 1.0f, Hidden},
                      FlingCase{"ElasticToStart", ScrollRect::MovementType::Elastic, -1.0f, 0.0f}),
    [](const ::testing::TestParamInfo<FlingCase>& param) { return std::string(param.param.name); });

// A resting window must not sleep through a glide or a spring-back, which go on without input.
TEST_F(ScrollRectTest, GlidingAndSpringingBackAskForTheNextFrameUntilAtRest) {
    ScrollRect& view = MakeView();
    view.SetVerticalNormalizedPosition(0.5f);
    Press({540.0f, 960.0f});
    for (int step = 1; step <= 4; ++step) {
        MoveTo({540.0f, 960.0f - 150.0f * static_cast<float>(step)});
    }
    // Discards what the drag itself asked for, so that the demand read below comes from the
    // release or the frame after it.
    FrameDemand::Take();
    Release({540.0f, 360.0f});
    Frame();
    EXPECT_TRUE(FrameDemand::Take()) << "gliding";
    Settle(view);
    FrameDemand::Take();
    Frame();
    EXPECT_FALSE(FrameDemand::Take()) << "at rest";
}

TEST_F(ScrollRectTest, ElasticPullPastTheEdgeSpringsBack) {
    ScrollRect& view = MakeView();
    Press({540.0f, 1000.0f});
    MoveTo({540.0f, 980.0f});  // the drag begins here
    MoveTo({540.0f, 590.0f});
    Frames(30);  // held: no spring while the finger is down
    // 390 pulled over a 1000 view gives (1 - 1 / (390 * 0.55 / 1000 + 1)) * 1000 of travel.
    EXPECT_NEAR(content->AnchoredPosition().y, -176.6f, 0.1f);
    Release({540.0f, 600.0f});
    Settle(view);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(view.Velocity(), (Vector2{}));
}

struct NormalizedCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    float value;
};

class Normalized : public ScrollRectTest, public ::testing::WithParamInterface<NormalizedCase> {};

TEST_P(Normalized, RoundTripsWhateverTheContentAnchorsAndPivot) {
    const NormalizedCase& c = GetParam();
    ScrollRect& view = MakeView();
    content->SetAnchors(c.anchorMin, c.anchorMax);
    content->SetPivot(c.pivot);
    content->SetSizeDelta(c.sizeDelta);
    view.SetVerticalNormalizedPosition(c.value);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), c.value, 1e-4f);
    // 1 shows the top of the content, 0 its bottom.
    EXPECT_NEAR(ContentTop(), ViewTop + (1.0f - c.value) * Hidden, 0.01f);
}

// Each content comes out 3000 tall: StretchedAnchors adds its 2000 to the view's own 1000.
INSTANTIATE_TEST_SUITE_P(
    ScrollRect, Normalized,
    ::testing::Values(
        NormalizedCase{"TopPinnedAtTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3000}, 1.0f},
        NormalizedCase{"TopPinnedMiddle", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3000}, 0.3f},
        NormalizedCase{"TopPinnedBottom", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3000}, 0.0f},
        NormalizedCase{"BottomPivot", {0, 1}, {1, 1}, {0.5f, 0}, {0, 3000}, 0.3f},
        NormalizedCase{
            "CentredAnchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 3000}, 0.75f},
        NormalizedCase{"StretchedAnchors", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2000}, 0.6f}),
    [](const ::testing::TestParamInfo<NormalizedCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrivesTheContent) {
    ScrollRect& view = MakeView();
    GameObject& track = scene.CreateObject("track", &canvas);
    GameObject& handle = scene.CreateObject("handle", &track);
    auto* scrollbar = track.AddComponent<Scrollbar>();
    scrollbar->SetDirection(Scrollbar::Direction::BottomToTop);
    scrollbar->SetHandleRect(&handle.Transform());
    view.SetVerticalScrollbar(scrollbar);
    Frame();
    EXPECT_FLOAT_EQ(scrollbar->Value(), 1.0f);
    // The view shows 1000 of 3000, so the handle fills a third of the track. At value 1 it sits at
    // the top, its lower edge at 1 - 1/3 = 2/3.
    EXPECT_NEAR(scrollbar->Size(), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(handle.Transform().AnchorMin().y, 2.0f / 3.0f, 1e-5f);

    scrollbar->SetValue(0.0f);
    // Checked before a frame runs, because the bar moves the content at once. The frame after it
    // shows that the view does not push the bar back to its old value.
    EXPECT_NEAR(content->AnchoredPosition().y, Hidden, 0.01f);
    Frame();
    EXPECT_FLOAT_EQ(scrollbar->Value(), 0.0f);
    EXPECT_NEAR(handle.Transform().AnchorMin().y, 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, WheelScrollsAndValueChangedReports) {
    ScrollRect& view = MakeView();
    int reports = 0;
    view.OnValueChanged.Subscribe([&reports](Vector2) { ++reports; });
    Frame();
    // Drops reports from the first frame, so that only the wheel's movement is counted.
    reports = 0;
    Input::SetPointerPosition({540.0f, 960.0f});
    Input::AddWheel({0.0f, -2.0f});  // towards the user: further down the list
    Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2.0f * view.ScrollSensitivity());
    EXPECT_EQ(reports, 1);
    Frames(3);
    EXPECT_EQ(reports, 1) << "no report without movement";
}

TEST_F(ScrollRectTest, ViewClipsItsContent) {
    ScrollRect& view = MakeView();
    Frame();
    // MakeView adds no mask, so the one found here was put there by the scroll view.
    EXPECT_NE(view.ViewRect().Object().GetComponent<RectMask2D>(), nullptr);
}

TEST_F(ScrollRectTest, SubclassCompensatesPivotChangeDuringDrag) {
    auto& view = MakeView<PivotAwareScrollRect>();
    auto* changer = canvas.AddComponent<PivotChanger>();
    changer->content = content;
    Frame();
    Press({540.0f, 960.0f});
    MoveTo({540.0f, 1010.0f});
    MoveTo({540.0f, 1060.0f});
    // Applied in the Update of the next frame, after that frame's drag event, so OnDrag does not
    // meet the new pivot until the move to 1160.
    changer->newPivotY = 0.0f;
    MoveTo({540.0f, 1110.0f});
    ASSERT_FLOAT_EQ(content->Pivot().y, 0.0f);
    EXPECT_NEAR(ContentTop(), ViewTop + 100.0f, 0.01f);
    // A step of 50 in 1/60 second is 3000 per second, while the pivot's jump of 3000 taken as
    // movement would be 180000.
    EXPECT_LT(std::abs(view.Velocity().y), 3000.0f) << "the pivot jump is not speed";

    MoveTo({540.0f, 1160.0f});
    EXPECT_NEAR(ContentTop(), ViewTop + 150.0f, 0.01f) << "the drag goes on from where it was";
    EXPECT_GT(view.Velocity().y, 0.0f);
    EXPECT_LT(view.Velocity().y, 3000.0f);
    Release({540.0f, 1160.0f});
    Settle(view);
    const float top = ContentTop();
    EXPECT_GT(top, ViewTop + 150.0f);
    EXPECT_LE(top, ViewTop + Hidden + 0.01f);
}

// A row `top` below the content's top and `height` tall, shown with `margin` from a content
// scrolled down by `from`: how far down the content ends.
struct ShowCase {
    const char* name;
    float from;
    float top;
    float height;
    float margin;
    float scrolled;
};

class ScrollToShow : public ScrollRectTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ScrollToShow, MovesAtOnceNoFurtherThanNeededOrThanTheContentsEnd) {
    const ShowCase& show = GetParam();
    ScrollRect& view = MakeView();
    GameObject& row = scene.CreateObject("row", &content->Object());
    row.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    row.Transform().SetPivot({0.5f, 1.0f});
    row.Transform().SetSizeDelta({0.0f, show.height});
    row.Transform().SetAnchoredPosition({0.0f, -show.top});
    content->SetAnchoredPosition({0.0f, show.from});
    Frame();
    // Gives the view a glide to cancel; left running, it would carry the content away from the row
    // in later frames.
    view.SetVelocity({0.0f, 500.0f});
    view.ScrollToShow(row.Transform(), show.margin);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, show.scrolled);
    EXPECT_EQ(view.Velocity(), Vector2{});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f) << "a vertical view moved sideways";
}

// The view shows 1000, so a row below needs its foot plus margin minus 1000: 1500 + 200 + 20 -
// 1000 = 720. A row above needs its top minus margin: 1000 - 20 = 980. A row of 1500 cannot fit,
// so its top at 500 decides. The last case asks for 2900 + 100 + 200 - 1000 = 2200 and is held at
// 2000.
INSTANTIATE_TEST_SUITE_P(
    ScrollRect, ScrollToShow,
    ::testing::Values(
        ShowCase{"AlreadyInsideStays", 0.0f, 100.0f, 200.0f, 0.0f, 0.0f},
        ShowCase{"BelowComesUpToTheFoot", 0.0f, 1500.0f, 200.0f, 20.0f, 720.0f},
        ShowCase{"AboveComesDownToTheTop", 1500.0f, 1000.0f, 200.0f, 20.0f, 980.0f},
        ShowCase{"LongerThanTheViewShowsItsStart", 0.0f, 500.0f, 1500.0f, 0.0f, 500.0f},
        ShowCase{"NoFurtherThanTheContentsEnd", 0.0f, 2900.0f, 100.0f, 200.0f, 2000.0f}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
