/*
 * Checks which object receives pointer events, and in what order, for taps, drags, wheel turns and
 * targets that vanish mid-gesture. Objects built by Target carry an image, which a raycast can
 * hit, and a Recorder, which appends each event to the shared events list. A test arranges such
 * objects, moves the pointer through the base scene's helpers and compares the list with the
 * expected names. Parameterized suites cover what lies on top, where a click turns into a drag,
 * and how a target is removed.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// Written by the handler components and read by the tests. It outlives each test, so SetUp has to
// empty it.
std::vector<std::string> events;

// Logs every pointer event it receives as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
    void OnScroll(PointerEventData&) override { Log("scroll"); }

private:
    // With the object's name in each entry, comparing one list checks both the receivers and the
    // order.
    void Log(const std::string& what) { events.push_back(Object().Name() + "." + what); }
};

// Only taps; the drag goes to whoever above takes drags.
class TapOnly : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back(Object().Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back(Object().Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override {
        events.push_back(Object().Name() + ".click");
    }
};

class EventSystemTest : public testing::UiTestScene {
public:
    using UiTestScene::MakeCanvas;
    using UiTestScene::MakeRect;
    // The image lets the object be hit and the recorder lets it receive; tests switch off one or
    // the other. It is public, like MakeCanvas and MakeRect, because the routing cases call it
    // from outside the class.
    GameObject& Target(const std::string& name, GameObject& parent, Rect rect) {
        GameObject& object = MakeRect(name, parent, rect);
        object.AddComponent<Image>();
        object.AddComponent<Recorder>();
        return object;
    }

protected:
    void SetUp() override {
        UiTestScene::SetUp();
        events.clear();
    }
    // The first hit is the topmost one. When nothing is hit the name is empty.
    std::string TopName(Vector2 point) {
        auto hits = EventSystem::RaycastAll(scene, point);
        return hits.empty() ? "" : hits.front()->Object().Name();
    }
};

// The build step is stored as a function because it needs the live scene of the running test,
// which does not exist yet when the table is made.
struct RoutingCase {
    const char* name;
    // Builds two overlapping targets "lower" and "upper" (or arranges them) over (100, 100).
    std::function<void(EventSystemTest&)> build;
    const char* expected;
};

class RoutingTest : public EventSystemTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingTest, TopHitReceivesTheTap) {
    GetParam().build(*this);
    // The raycast is checked on its own first, so a failure shows whether the hit order or the
    // delivery of events is wrong.
    EXPECT_EQ(TopName({100, 100}), GetParam().expected);
    Tap({100, 100});
    const std::string expected = GetParam().expected;
    EXPECT_EQ(events, (std::vector<std::string>{expected + ".down", expected + ".up",
                                                expected + ".click"}));
}

// Spans 50..250 on both axes and so covers the tapped point (100, 100).
const Rect area{50, 50, 200, 200};

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutingTest,
    ::testing::Values(
        RoutingCase{"HigherSortingOrderWins",
                    [](EventSystemTest& fixture) {
                        // The upper target is made first, so creation order would favour the other
                        // one. Only sorting order 5 against 1 can put it on top.
                        fixture.Target("upper", fixture.MakeCanvas("top", 5), area);
                        fixture.Target("lower", fixture.MakeCanvas("bottom", 1), area);
                    },
                    "upper"},
        RoutingCase{"EqualOrderLaterCanvasWins",
                    [](EventSystemTest& fixture) {
                        // Both canvases keep the same default order, which leaves the order of
                        // creation to decide.
                        fixture.Target("lower", fixture.MakeCanvas("first"), area);
                        fixture.Target("upper", fixture.MakeCanvas("second"), area);
                    },
                    "upper"},
        RoutingCase{"LaterSiblingWins",
                    [](EventSystemTest& fixture) {
                        GameObject& canvas = fixture.MakeCanvas("canvas");
                        fixture.Target("lower", canvas, area);
                        fixture.Target("upper", canvas, area);
                    },
                    "upper"},
        RoutingCase{"ChildDrawnOverParentWins",
                    [](EventSystemTest& fixture) {
                        GameObject& parent =
                            fixture.Target("lower", fixture.MakeCanvas("canvas"), area);
                        // The position is relative to the parent: an offset of 0 puts the child
                        // exactly over it, at 50..250.
                        fixture.Target("upper", parent, {0, 0, 200, 200});
                    },
                    "upper"},
        RoutingCase{"NonRaycastGraphicLetsThrough",
                    [](EventSystemTest& fixture) {
                        GameObject& canvas = fixture.MakeCanvas("canvas");
                        fixture.Target("lower", canvas, area);
                        // As the later sibling this one would win. It keeps its recorder, and only
                        // its graphic stops taking hits.
                        fixture.Target("upper", canvas, area)
                            .GetComponent<Image>()
                            ->SetRaycastTarget(false);
                    },
                    "lower"},
        RoutingCase{"NonBlockingGroupLetsThrough",
                    [](EventSystemTest& fixture) {
                        fixture.Target("lower", fixture.MakeCanvas("bottom"), area);
                        GameObject& top = fixture.MakeCanvas("top", 3);
                        // The group sits on the canvas and must also act on the target beneath it,
                        // which order 3 would otherwise put on top.
                        top.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                        fixture.Target("upper", top, area);
                    },
                    "lower"},
        RoutingCase{"ClippedOutPartDoesNotHit",
                    [](EventSystemTest& fixture) {
                        GameObject& canvas = fixture.MakeCanvas("canvas");
                        fixture.Target("lower", canvas, area);
                        // The mask spans x 150..350. Its child starts at 150 - 100 = 50 and so
                        // covers (100, 100), but that part lies outside the mask.
                        GameObject& mask = fixture.MakeRect("mask", canvas, {150, 0, 200, 400});
                        mask.AddComponent<RectMask2D>();
                        fixture.Target("upper", mask, {-100, 50, 300, 200});
                    },
                    "lower"},
        RoutingCase{"InactiveObjectDoesNotHit",
                    [](EventSystemTest& fixture) {
                        GameObject& canvas = fixture.MakeCanvas("canvas");
                        fixture.Target("lower", canvas, area);
                        fixture.Target("upper", canvas, area).SetActive(false);
                    },
                    "lower"}),
    [](const ::testing::TestParamInfo<RoutingCase>& testCase) {
        // Used as the test's name, so each case needs a unique one without spaces.
        return std::string(testCase.param.name);
    });

TEST_F(EventSystemTest, NothingHitSendsNothing) {
    Target("target", MakeCanvas("canvas"), area);
    Tap({600, 600});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverUi());
    // No button is held during this move: hovering over a graphic is enough to count as being over
    // the UI.
    MoveTo({100, 100});
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverUi());
}

TEST_F(EventSystemTest, EventGoesToNearestHandlerObjectAboveTheGraphic) {
    GameObject& button = Target("button", MakeCanvas("canvas"), area);
    GameObject& caption = MakeRect("caption", button, {0, 0, 200, 200});
    // This child has a graphic but no handler. It covers the button and takes the hit, and the
    // events climb to the parent.
    caption.AddComponent<Image>();
    Tap({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, TapWithinOneFrameClicks) {
    Target("target", MakeCanvas("canvas"), area);
    // Press and release both arrive before the single frame, which must handle them in that order
    // and lose neither.
    Input::PressPointer({100, 100});
    Input::ReleasePointer({100, 100});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"target.down", "target.up", "target.click"}));
}

struct MoveCase {
    const char* name;
    Vector2 releaseAt;
    std::vector<std::string> expected;
};

class ClickOrDragTest : public EventSystemTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ClickOrDragTest, ThresholdDecides) {
    Target("target", MakeCanvas("canvas"), area);
    Drag({100, 100}, GetParam().releaseAt);
    EXPECT_EQ(events, GetParam().expected);
}

// Moves are measured from (100, 100). A move by 6 and 6 is about 8.5 long and clicks, although the
// sum is 12. A length of 10 still clicks and 11 drags, so the limit itself belongs to the click.
// After a drag, up comes before end and no click follows.
INSTANTIATE_TEST_SUITE_P(
    Moves, ClickOrDragTest,
    ::testing::Values(
        MoveCase{"SmallMoveClicks", {106, 106}, {"target.down", "target.up", "target.click"}},
        MoveCase{"MoveAtThresholdClicks", {110, 100}, {"target.down", "target.up", "target.click"}},
        MoveCase{"MovePastThresholdDrags",
                 {111, 100},
                 {"target.down", "target.begin", "target.drag", "target.up", "target.end"}},
        // Released outside the target after a drag: still no click, the drag still ends.
        MoveCase{"ReleaseOutsideAfterDrag",
                 {600, 600},
                 {"target.down", "target.begin", "target.drag", "target.up", "target.end"}}),
    testsupport::ByName());

TEST_F(EventSystemTest, ReleaseOutsideAfterSmallMoveDoesNotClick) {
    GameObject& canvas = MakeCanvas("canvas");
    Target("target", canvas, area);
    Target("other", canvas, {252, 50, 100, 200});
    // The pointer travels 200 units, so only a high threshold keeps this from becoming a drag. It
    // is released at x 300, on the other target at 252..352. The up still goes to the pressed
    // object, and the other one gets nothing.
    EventSystem::Instance().SetDragThreshold(1000.0f);
    Drag({100, 100}, {300, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"target.down", "target.up"}));
}

TEST_F(EventSystemTest, DragOwnedByParentReleasesTheButtonAndCancelsItsClick) {
    GameObject& list = Target("list", MakeCanvas("canvas"), {0, 0, 1080, 1920});
    GameObject& button = MakeRect("button", list, area);
    button.AddComponent<Image>();
    button.AddComponent<TapOnly>();
    Press({100, 100});
    // 40 units are past the threshold. The button takes no drags, so the list above it does: the
    // list gets begin, the button an early up that lets go of it, and then the list its first
    // drag.
    MoveTo({100, 140});
    MoveTo({100, 180});
    // The button has already had its up, so the release only ends the list's drag and brings no
    // click.
    Release({100, 180});
    EXPECT_EQ(events, (std::vector<std::string>{"button.down", "list.begin", "button.up",
                                                "list.drag", "list.drag", "list.end"}));
}

TEST_F(EventSystemTest, EveryHandlerComponentOnTheTargetObjectReceives) {
    GameObject& target = Target("target", MakeCanvas("canvas"), area);
    // A second recorder on the same object, so each event must be logged twice instead of stopping
    // at the first handler.
    target.AddComponent<Recorder>();
    Drag({100, 100}, {100, 200});
    EXPECT_EQ(std::count(events.begin(), events.end(), "target.begin"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "target.end"), 2);
}

TEST_F(EventSystemTest, DisabledHandlerIsSkipped) {
    GameObject& parent = Target("parent", MakeCanvas("canvas"), {0, 0, 1080, 1920});
    GameObject& child = Target("child", parent, area);
    // The child still lies on top with its image. With its recorder disabled it no longer counts
    // as a receiver, so the whole tap goes to the parent.
    child.GetComponent<Recorder>()->SetEnabled(false);
    Tap({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"parent.down", "parent.up", "parent.click"}));
}

enum class Removal { Destroy, Deactivate };

class RemovedTargetTest : public EventSystemTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovedTargetTest, GestureDropsTheTarget) {
    GameObject& target = Target("target", MakeCanvas("canvas"), area);
    Press({100, 100});
    // 50 units start a drag, so the target is both pressed and dragged at the moment it is
    // removed.
    MoveTo({100, 150});
    if (GetParam() == Removal::Destroy) {
        scene.Destroy(target);
        // From here on the reference to the target is dangling and must not be used.
        scene.FlushDestroyed();
    } else {
        target.SetActive(false);
    }
    // Drops what was logged up to and including the removal, so the next check sees only what is
    // sent afterwards.
    events.clear();
    MoveTo({100, 200});
    Release({100, 200});
    EXPECT_TRUE(events.empty());
    // The canvas has survived, so a new target can take the old place. A normal tap on it shows
    // that the broken gesture left no press or drag behind.
    Target("next", *scene.Find("canvas"), area);
    Tap({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"next.down", "next.up", "next.click"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovedTargetTest,
                         ::testing::Values(Removal::Destroy, Removal::Deactivate),
                         [](const ::testing::TestParamInfo<Removal>& removal) {
                             // A deactivated object still exists while a destroyed one is freed,
                             // so the two ways put different demands on the event system.
                             return removal.param == Removal::Destroy ? "Destroyed" : "Deactivated";
                         });

TEST_F(EventSystemTest, WheelScrollsTheObjectUnderThePointer) {
    GameObject& canvas = MakeCanvas("canvas");
    Target("left", canvas, area);
    Target("right", canvas, {400, 50, 200, 200});
    // No press is needed: the wheel goes to whatever lies under the pointer, here the right target
    // at x 400..600. The left one must get nothing.
    Input::SetPointerPosition({500, 100});
    Input::AddWheel({0, -3});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"right.scroll"}));
}

}  // namespace
}  // namespace engine
