/*
 * Drives a scrolling list that keeps views for the records near its visible area, using simulated
 * swipes and drags along both axes. The fixture builds the scene, and MakeList starts a cycle in
 * which showing the last record handed brings the next batch. Gestures and explicit frames share
 * one loop. CheckAlive tests the structure while things move, and CheckAtRest adds the margins
 * that hold once Settle sees no more change. MakeList has to run before the helpers that read the
 * list, because the list pointer is null until then.
 */
#include "pages/DynamicScrollRect.h"

#include <gtest/gtest.h>

#include "tests/support/PointerGestures.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Scrollbar.h"
#include "tests/pages/SyntheticList.h"

namespace catalogue {
namespace {

using engine::Axis;
using engine::Canvas;
using engine::EventSystem;
using engine::FramePhase;
using engine::GameObject;
using engine::Input;
using engine::Rect;
using engine::Vector2;
using testing::BuildSyntheticList;
using testing::ElementView;
using testing::SyntheticList;
using testing::SyntheticListView;

constexpr float FrameSeconds = 1.0f / 60.0f;
// The area leaves 160 free above and below on the 1920 screen, so a vertical list sees 1600 of its
// content and a horizontal one 1080.
constexpr Rect ListViewArea{0.0f, 160.0f, 1080.0f, 1600.0f};
constexpr Vector2 Screen{1080.0f, 1920.0f};
constexpr int Batch = 5;
constexpr float Shortest = 150.0f;
constexpr float Longest = 250.0f;
constexpr float Tolerance = 0.01f;

// Lengths differ from one element to the next, so a misplaced element shows as a gap or overlap.
float RecordLength(int index) {
    // Indices 0 to 3 give 150, 200, 250 and 150, so three neighbouring records are 600 long
    // together.
    return Shortest + 50.0f * static_cast<float>(index % 3);
}

// None is for the first fill, when the view may still be partly empty; View also demands that the
// elements reach both edges of the view.
enum class Coverage { None, View };

class DynamicScrollRectTest : public ::testing::Test, protected engine::testing::PointerGestures {
protected:
    // Input, time, screen size and the event system are shared by the whole process, so each test
    // sets them again. Pointer events are processed before the update, and dirty layouts are
    // rebuilt before rendering, so checks made after a frame read rectangles that are already laid
    // out.
    void SetUp() override {
        Input::Reset();
        engine::Time::Reset();
        Canvas::SetScreenSize(Screen);
        EventSystem::Instance().SetDragThreshold(10.0f);
        loop.AddHook(FramePhase::BeforeUpdate, [this] { EventSystem::Instance().Process(scene); });
        loop.AddHook(FramePhase::BeforeRender, [] { engine::LayoutRebuilder::RebuildDirty(); });
        canvas.AddComponent<Canvas>();
    }
    void TearDown() override { Input::Reset(); }

    // A list over `total` records, handed to it five at a time: the next batch once the element
    // for the last record handed so far has been added.
    void MakeList(Axis axis, int total) {
        // The subscription comes before the first batch, so no announcement of a last element can
        // be missed. That first batch is handed over directly, as an empty list has no last
        // element to announce.
        _axis = axis;
        _total = total;
        view = BuildSyntheticList(scene, canvas, axis, ListViewArea);
        list = view.list;
        list->OnLastElementAdded.Subscribe([this] { HandNextBatch(); });
        HandNextBatch();
    }
    void HandNextBatch() {
        auto& data = list->DataSource();
        // The number of records already handed is also the index of the next one, so emptying the
        // data source makes the batches start again from record 0. The limit keeps the last batch
        // short: a total of 3 hands over 3 records, and a call after that adds nothing.
        const int start = static_cast<int>(data.size());
        for (int i = start; i < std::min(_total, start + Batch); ++i) {
            data.push_back({RecordLength(i)});
        }
    }

    bool Vertical() const { return _axis == Axis::Vertical; }
    float ScreenLength() const { return Vertical() ? Screen.y : Screen.x; }
    // Show is the least length kept ready beyond an end and Hide the greatest: 960 and 1920 for a
    // vertical list, 540 and 1080 for a horizontal one.
    float Show() const { return 0.5f * ScreenLength(); }
    float Hide() const { return ScreenLength(); }
    float ViewLength() const { return Vertical() ? ListViewArea.height : ListViewArea.width; }
    // Most elements alive at rest: the view plus up to Hide and one element beyond each end.
    std::size_t MaxAlive() const {
        // Dividing by the shortest record gives the upper bound. Vertically, 1600 + 2 * (1920 +
        // 250) is 5940, which holds 39 whole records of 150, and the extra one makes 40;
        // horizontally the result is 25.
        return static_cast<std::size_t>((ViewLength() + 2.0f * (Hide() + Longest)) / Shortest) + 1;
    }

    // Coordinates along the list, growing from its start (top or left) towards its end.
    float Lead(const Rect& rect) const { return Vertical() ? -rect.Max().y : rect.Min().x; }
    // UI space is y-up, so the vertical case negates y to make values grow downwards. A view from
    // y 160 to y 1760 has its lead at -1760 and its trail at -160, a length of 1600.
    float Trail(const Rect& rect) const { return Vertical() ? -rect.Min().y : rect.Max().x; }
    Rect ViewRect() const { return view.scrollRect->Transform().WorldRect(); }
    Rect ElementRect(const ElementView* element) const {
        return element->Object().Transform().WorldRect();
    }
    Rect FirstRect() const { return ElementRect(list->Shown().front()); }
    Rect LastRect() const { return ElementRect(list->Shown().back()); }
    // The axis value is used directly as the index into the pivot vector, so the enumerator values
    // must match the order of x and y.
    float ContentPivot() const { return view.content->Pivot()[static_cast<int>(_axis)]; }
    // Pointer travel that moves the content towards the list's end (negative: its start).
    Vector2 Forward(float distance) const {
        return Vertical() ? Vector2{0.0f, distance} : Vector2{-distance, 0.0f};
    }
    // This is the inverse of Forward: it turns a pointer movement back into a signed distance
    // along the list.
    float AlongForward(Vector2 travel) const { return Vertical() ? travel.y : -travel.x; }
    // Where a drag in that direction starts, so the pointer stays on screen.
    Vector2 Grip(float direction) const {
        if (Vertical()) {
            return {540.0f, direction > 0.0f ? 300.0f : 1700.0f};
        }
        return {direction > 0.0f ? 1000.0f : 80.0f, 960.0f};
    }

    // Overriding the frame function of PointerGestures lets gestures run on this fixture's loop.
    // Input advances after the step, so pointer state set before the call is still current when
    // the step processes events.
    void Frame() override {
        loop.Step(FrameSeconds);
        Input::BeginFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // The alive elements are exactly the content's active children, in index order without
    // gaps, each as long as its record, stacked without gaps or overlaps; with View coverage they
    // also cover the view wherever the catalogue has records.
    void CheckAlive(Coverage coverage) const {
        // Inactive children are skipped, because a view taken out of the list may stay under the
        // content for reuse. Comparing whole vectors catches a stray active child, a missing one
        // and a wrong sibling order in one check.
        const auto& shown = list->Shown();
        std::vector<ElementView*> children;
        const GameObject& content = view.content->Object();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            if (content.Child(i).ActiveSelf()) {
                children.push_back(content.Child(i).GetComponent<ElementView>());
            }
        }
        ASSERT_EQ(children, std::vector<ElementView*>(shown.begin(), shown.end()));
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const int index = shown[k]->index;
            ASSERT_EQ(index, shown.front()->index + static_cast<int>(k)) << "contiguous indices";
            const Rect rect = ElementRect(shown[k]);
            ASSERT_NEAR(Trail(rect) - Lead(rect), RecordLength(index), Tolerance) << index;
            if (k > 0) {
                ASSERT_NEAR(Lead(rect), Trail(ElementRect(shown[k - 1])), Tolerance)
                    << "gap or overlap before element " << index;
            }
        }
        // Leaving here for an empty list matters, since FirstRect and LastRect read the front and
        // back of the shown elements.
        if (coverage == Coverage::None || shown.empty()) {
            return;
        }
        // An edge is checked just where more records exist beyond it. At the true start or end of
        // the list the content may be pulled away from the edge of the view, as during an
        // overscroll.
        if (list->FirstIndex() > 0) {
            ASSERT_LE(Lead(FirstRect()), Lead(ViewRect()) + Tolerance) << "start of the view";
        }
        if (list->LastIndex() < _total - 1) {
            ASSERT_GE(Trail(LastRect()), Trail(ViewRect()) - Tolerance) << "end of the view";
        }
    }

    // At rest the content beyond each end lies between the show and hide distances wherever the
    // catalogue has more records there.
    void CheckAtRest() const {
        // A fatal assertion returns from its own function alone, so calls to the checking helpers
        // are wrapped to make the caller stop as well.
        ASSERT_NO_FATAL_FAILURE(CheckAlive(Coverage::View));
        ASSERT_LE(list->Shown().size(), MaxAlive());
        if (list->FirstIndex() > 0) {
            const float beyondStart = Lead(ViewRect()) - Lead(FirstRect());
            EXPECT_GE(beyondStart, Show());
            EXPECT_LE(beyondStart, Hide());
        }
        // For a vertical list resting at its start, thirteen records measure 2550 and leave 950
        // beyond the view, short of the 960 needed, so at least a fourteenth must be present.
        if (list->LastIndex() < _total - 1) {
            const float beyondEnd = Trail(LastRect()) - Trail(ViewRect());
            EXPECT_GE(beyondEnd, Show());
            EXPECT_LE(beyondEnd, Hide());
        }
    }

    // Forty frames have to be enough for the first fill to finish, since the margins are checked
    // straight afterwards.
    void Fill() {
        Frames(40);
        ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    }

    // A quick swipe of `steps` pointer moves of `step` pixels, released while moving; checks the
    // elements after every frame. Negative steps swipe towards the list's start.
    void Swipe(float step, int steps = 10) {
        // The sign of the step picks the starting side. A vertical swipe of ten steps of 140 runs
        // from y 300 up to y 1700, and one with negative steps runs the other way.
        const Vector2 grip = Grip(step);
        Press(grip);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(grip + Forward(step * static_cast<float>(i)));
            ASSERT_NO_FATAL_FAILURE(CheckAlive(Coverage::View));
        }
        Release(grip + Forward(step * static_cast<float>(steps)));
    }

    // Runs checked frames until the content and the set of elements stop changing.
    void Settle() {
        // Three unchanged frames in a row are required, and one change sets the count back to
        // zero. Positions are compared exactly and the velocity must be zero, so a glide that is
        // slowly dying out does not pass as rest. The pivot is compared too, because it can switch
        // between the ends. The limit of 2000 frames is about 33 seconds of simulated time.
        int quietFrames = 0;
        for (int i = 0; i < 2000 && quietFrames < 3; ++i) {
            const auto before = std::tuple(list->FirstIndex(), list->LastIndex(),
                                           view.content->AnchoredPosition(), ContentPivot());
            Frame();
            ASSERT_NO_FATAL_FAILURE(CheckAlive(Coverage::View));
            const auto after = std::tuple(list->FirstIndex(), list->LastIndex(),
                                          view.content->AnchoredPosition(), ContentPivot());
            const bool still = before == after && view.scrollRect->Velocity() == Vector2{};
            quietFrames = still ? quietFrames + 1 : 0;
        }
        ASSERT_EQ(quietFrames, 3) << "the list did not come to rest";
    }

    // Members are initialised in the order they are declared, and both the loop and the canvas
    // need the scene, so the scene has to stay first.
    engine::Scene scene;
    engine::FrameLoop loop{scene};
    GameObject& canvas = scene.CreateObject("canvas");
    SyntheticListView view;
    SyntheticList* list = nullptr;

private:
    Axis _axis = Axis::Vertical;
    int _total = 0;
};

// Runs each test once per axis; the helpers along the list hide the difference, so the test bodies
// seldom ask which axis they are on.
class EachAxis : public DynamicScrollRectTest, public ::testing::WithParamInterface<Axis> {};

std::string AxisName(Axis axis) {
    return axis == Axis::Vertical ? "Vertical" : "Horizontal";
}

TEST_P(EachAxis, FirstFillCoversTheViewAndStops) {
    MakeList(GetParam(), 1000);
    for (int i = 0; i < 40; ++i) {
        Frame();
        ASSERT_NO_FATAL_FAILURE(CheckAlive(Coverage::None));
    }
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    EXPECT_EQ(list->FirstIndex(), 0);
    EXPECT_NEAR(Lead(FirstRect()), Lead(ViewRect()), Tolerance) << "starts at the view's start";
    const auto handed = list->DataSource().size();
    // If the last shown index is 13, fourteen records are in use and fifteen have been handed
    // over. Showing index 14 brings the next five, which makes twenty handed against fifteen
    // shown, exactly the upper limit. The lower bound is strict because reaching the last handed
    // record fetches more at once.
    EXPECT_GT(handed, static_cast<std::size_t>(list->LastIndex() + 1));
    EXPECT_LE(handed, static_cast<std::size_t>(list->LastIndex() + 1 + Batch))
        << "a batch is asked for only once the last element handed is shown";

    // Another thirty frames show that the fill has really stopped and is not just pausing. As many
    // views created as shown means that none was built and then dropped on the way.
    const int last = list->LastIndex();
    Frames(30);
    EXPECT_EQ(list->FirstIndex(), 0);
    EXPECT_EQ(list->LastIndex(), last);
    EXPECT_EQ(list->CreatedViews(), list->Shown().size());
}

TEST_P(EachAxis, FastSwipeRunsAcrossManyBatches) {
    MakeList(GetParam(), 1000);
    ASSERT_NO_FATAL_FAILURE(Fill());
    ASSERT_NO_FATAL_FAILURE(Swipe(140.0f));
    ASSERT_NO_FATAL_FAILURE(Swipe(140.0f));  // while the first one still glides
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    // The first twenty records measure 3950, and at rest at least 540 more lies before the view,
    // so the content must have moved at least 4490. The two swipes account for 2800 of pointer
    // travel, and the glide has to supply the rest.
    EXPECT_GE(list->FirstIndex(), 4 * Batch);
    EXPECT_GE(list->DataSource().size(), static_cast<std::size_t>(5 * Batch));
    // The allowance of ten covers views added during a drag, when the surplus at the other end is
    // not yet released for reuse.
    EXPECT_LE(list->CreatedViews(), MaxAlive() + 10) << "views are reused";
}

TEST_P(EachAxis, ReversingDirectionRefillsTheStart) {
    MakeList(GetParam(), 1000);
    ASSERT_NO_FATAL_FAILURE(Fill());
    ASSERT_NO_FATAL_FAILURE(Swipe(140.0f));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const int farthest = list->FirstIndex();
    // The way back is 600 of pointer travel against 1400 on the way out, so the list should come
    // to rest between its start and the farthest point.
    ASSERT_NO_FATAL_FAILURE(Swipe(-60.0f));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    EXPECT_LT(list->FirstIndex(), farthest);
    EXPECT_GT(list->FirstIndex(), 0);
}

TEST_P(EachAxis, ReachesBothEnds) {
    constexpr int Total = 40;
    MakeList(GetParam(), Total);
    ASSERT_NO_FATAL_FAILURE(Fill());
    // Forty records measure 7950, which leaves 6350 to scroll vertically. Ten swipes offer 14000
    // of pointer travel, so the limit stops a list that is stuck without cutting a working one
    // short.
    for (int i = 0; i < 10 && list->LastIndex() < Total - 1; ++i) {
        ASSERT_NO_FATAL_FAILURE(Swipe(140.0f));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    ASSERT_EQ(list->LastIndex(), Total - 1);
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    EXPECT_NEAR(Trail(LastRect()), Trail(ViewRect()), Tolerance) << "ends at the view's end";
    // The data source ends at exactly the total, since requests after the last record add nothing.
    EXPECT_EQ(list->DataSource().size(), static_cast<std::size_t>(Total));

    for (int i = 0; i < 10 && list->FirstIndex() > 0; ++i) {
        ASSERT_NO_FATAL_FAILURE(Swipe(-140.0f));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    ASSERT_EQ(list->FirstIndex(), 0);
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    EXPECT_NEAR(Lead(FirstRect()), Lead(ViewRect()), Tolerance) << "starts at the view's start";
}

// While the finger is down elements are added but none removed, and the content follows the
// finger exactly even when the pivot moves between ends mid-drag; the pivot jumps are read
// neither as drag travel nor as speed.
TEST_P(EachAxis, DragFollowsTheFingerAcrossPivotChanges) {
    MakeList(GetParam(), 1000);
    ASSERT_NO_FATAL_FAILURE(Fill());
    // Moving away from the start first leaves records on both sides, so the drag can bring in
    // elements at either end.
    ASSERT_NO_FATAL_FAILURE(Swipe(140.0f));
    ASSERT_NO_FATAL_FAILURE(Settle());

    constexpr float DragStep = 40.0f;
    const Vector2 grip = Grip(1.0f);
    // One step of 40 is beyond the drag threshold of 10, so this single move begins the drag.
    // Positions and travel are measured from here rather than from the press.
    Vector2 pointer = grip + Forward(DragStep);
    Press(grip);
    MoveTo(pointer);  // the drag begins here
    ASSERT_TRUE(view.scrollRect->IsDragging());
    const int firstAtStart = list->FirstIndex();
    // The middle element can be followed by pointer through the whole drag, because elements are
    // not removed while the finger is down.
    const ElementView* tracked = list->Shown()[list->Shown().size() / 2];
    const float trackedLead = Lead(ElementRect(tracked));
    std::set<float> pivotsSeen{ContentPivot()};
    auto step = [&](float direction) {
        pointer = pointer + Forward(direction * DragStep);
        MoveTo(pointer);
        pivotsSeen.insert(ContentPivot());
        ASSERT_NO_FATAL_FAILURE(CheckAlive(Coverage::View));
        // The first index may fall as elements are added at the start; a rise would mean that one
        // had been removed there.
        ASSERT_LE(list->FirstIndex(), firstAtStart) << "nothing is removed while dragging";
        const float travel = AlongForward(pointer - (grip + Forward(DragStep)));
        ASSERT_NEAR(Lead(ElementRect(tracked)), trackedLead - travel, Tolerance)
            << "after a travel of " << travel;
    };
    // Twenty-five steps carry the content 1000 forwards, and the fifty steps back end 1000 on the
    // other side of where tracking began. Both ends therefore need new elements, which is what
    // makes the pivot switch.
    for (int i = 0; i < 25; ++i) {
        ASSERT_NO_FATAL_FAILURE(step(1.0f));
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_NO_FATAL_FAILURE(step(-1.0f));
    }
    ASSERT_EQ(pivotsSeen.size(), 2u) << "the drag crossed pivot changes both ways";
    const int aliveWhileDragging = static_cast<int>(list->Shown().size());

    Release(pointer);
    // Forty units per frame at 60 frames per second is 2400 per second, and the margin allows
    // 2424. A pivot jump counted as movement would show up as a higher speed.
    EXPECT_LE(std::fabs(AlongForward(view.scrollRect->Velocity())), DragStep / FrameSeconds * 1.01f)
        << "no speed beyond the finger's";
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    EXPECT_LT(static_cast<int>(list->Shown().size()), aliveWhileDragging)
        << "the surplus goes after release";
}

TEST_P(EachAxis, ToBaseStateReturnsToTheStart) {
    MakeList(GetParam(), 1000);
    GameObject& track = scene.CreateObject("scrollbar", &canvas);
    GameObject& handle = scene.CreateObject("handle", &track);
    auto* scrollbar = track.AddComponent<engine::Scrollbar>();
    // With this direction a vertical scrollbar reads 1 at the top, which is why the expected value
    // below differs between the axes.
    scrollbar->SetDirection(Vertical() ? engine::Scrollbar::Direction::BottomToTop
                                       : engine::Scrollbar::Direction::LeftToRight);
    scrollbar->SetHandleRect(&handle.Transform());
    if (Vertical()) {
        view.scrollRect->SetVerticalScrollbar(scrollbar);
    } else {
        view.scrollRect->SetHorizontalScrollbar(scrollbar);
    }
    ASSERT_NO_FATAL_FAILURE(Fill());
    ASSERT_NO_FATAL_FAILURE(Swipe(140.0f));
    ASSERT_NO_FATAL_FAILURE(Settle());

    // The reset is checked before another frame runs, so the pivot, the scrollbar, the elements
    // and the data must all change within the call itself.
    list->ToBaseState();
    // A vertical list is pinned at its top, a horizontal one at its left.
    EXPECT_FLOAT_EQ(ContentPivot(), Vertical() ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(scrollbar->Value(), Vertical() ? 1.0f : 0.0f);
    EXPECT_TRUE(list->Shown().empty());
    EXPECT_TRUE(list->DataSource().empty());

    // The data source is empty now, so this hands over records from index 0 again. The
    // subscription made in MakeList is still in place and fetches the later batches.
    HandNextBatch();
    ASSERT_NO_FATAL_FAILURE(Fill());
    EXPECT_EQ(list->FirstIndex(), 0);
    EXPECT_NEAR(Lead(FirstRect()), Lead(ViewRect()), Tolerance) << "starts at the view's start";
}

INSTANTIATE_TEST_SUITE_P(DynamicScrollRect, EachAxis,
                         ::testing::Values(Axis::Vertical, Axis::Horizontal),
                         [](const ::testing::TestParamInfo<Axis>& param) {
                             return AxisName(param.param);
                         });

// Uses catalogues shorter than the view: even three records measure 600, against 1080 horizontally
// and 1600 vertically. With nothing to scroll to, the content has to return to the start after a
// swipe.
class ShortCatalogue : public DynamicScrollRectTest,
                       public ::testing::WithParamInterface<std::tuple<Axis, int>> {};

TEST_P(ShortCatalogue, ShowsEveryRecordAndStaysAtTheStart) {
    const auto [axis, total] = GetParam();
    MakeList(axis, total);
    Frames(20);
    ASSERT_NO_FATAL_FAILURE(CheckAlive(Coverage::View));
    ASSERT_EQ(list->Shown().size(), static_cast<std::size_t>(total));
    if (total > 0) {
        EXPECT_NEAR(Lead(FirstRect()), Lead(ViewRect()), Tolerance);
    }

    ASSERT_NO_FATAL_FAILURE(Swipe(100.0f, 5));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(list->Shown().size(), static_cast<std::size_t>(total));
    // The count of views equals the total even after the swipe, so being pulled off its place must
    // not make the list rebuild an element.
    EXPECT_EQ(list->CreatedViews(), static_cast<std::size_t>(total));
    if (total > 0) {
        EXPECT_NEAR(Lead(FirstRect()), Lead(ViewRect()), Tolerance) << "springs back";
    }
}

// Combining two axes with three totals gives six cases, with names such as Vertical0 and
// Horizontal3.
INSTANTIATE_TEST_SUITE_P(DynamicScrollRect, ShortCatalogue,
                         ::testing::Combine(::testing::Values(Axis::Vertical, Axis::Horizontal),
                                            ::testing::Values(0, 1, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<Axis, int>>& param) {
                             return AxisName(std::get<0>(param.param)) +
                                    std::to_string(std::get<1>(param.param));
                         });

// A view deactivated mid-drag gets no end of the drag; once shown again it must still recycle.
TEST_F(DynamicScrollRectTest, ViewHiddenMidDragRecyclesAgainWhenShown) {
    MakeList(Axis::Vertical, 1000);
    ASSERT_NO_FATAL_FAILURE(Fill());
    const Vector2 grip = Grip(1.0f);
    Press(grip);
    for (int i = 1; i <= 40; ++i) {
        MoveTo(grip + Forward(60.0f * static_cast<float>(i)));
    }
    // The pointer has travelled 2400, more than the hide distance of 1920, yet record 0 is still
    // alive because the finger is down. That surplus is what must go once the view is shown again.
    ASSERT_EQ(list->FirstIndex(), 0);
    GameObject& viewObject = view.scrollRect->Object();
    viewObject.SetActive(false);
    Release(grip + Forward(2400.0f));
    viewObject.SetActive(true);
    EXPECT_FALSE(view.scrollRect->IsDragging());
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    EXPECT_GT(list->FirstIndex(), 0);
}

TEST_F(DynamicScrollRectTest, ScrollViewWithoutAxisIsRefusedClearly) {
    std::vector<std::string> reported;
    // The reporter refers to a local vector, so it has to be taken off before this function ends.
    // It is in place while the working list is built too, so the single report expected later also
    // shows that this list raised none.
    engine::UnhandledExceptions::SetReporter(
        [&reported](const std::exception& error) { reported.emplace_back(error.what()); });
    MakeList(Axis::Vertical, 10);
    GameObject& bare = scene.CreateObject("bare list", &canvas);
    auto* scrollRect = bare.AddComponent<AdaptiveScrollRectForPivot>();
    scrollRect->SetContent(&scene.CreateObject("bare content", &bare).Transform());
    // Both axes are switched off before the list is added, because adding the component already
    // attempts its setup and reports the failure.
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(false);
    auto* broken = bare.AddComponent<SyntheticList>();
    engine::UnhandledExceptions::SetReporter(nullptr);

    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("'bare list'"), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find("neither axis"), std::string::npos) << reported[0];
    EXPECT_FALSE(broken->IsInitialized());
    // The failed setup is not remembered as done, so an explicit call tries again and throws to
    // its caller. Resetting the broken list and running frames must still work.
    EXPECT_THROW(broken->Initialize(), std::logic_error);
    broken->ToBaseState();
    Frames(5);
    EXPECT_TRUE(broken->Shown().empty());
    EXPECT_FALSE(list->Shown().empty()) << "a broken list leaves the others alone";
}

TEST_F(DynamicScrollRectTest, MissingScrollViewIsRefusedClearly) {
    GameObject& bare = scene.CreateObject("no scroll view", &canvas);
    // Adding the list without a scroll view raises an error that is discarded here; the explicit
    // call below is what examines the message.
    engine::UnhandledExceptions::SetReporter([](const std::exception&) {});
    auto* broken = bare.AddComponent<SyntheticList>();
    engine::UnhandledExceptions::SetReporter(nullptr);
    try {
        broken->Initialize();
        // FAIL returns from the test instead of throwing, so the handler below sees just errors
        // from Initialize.
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("AdaptiveScrollRectForPivot"), std::string::npos);
    }
    Frames(2);
}

}  // namespace
}  // namespace catalogue
