/*
 * Checks the life of a page transition, independent of what it animates: initialising, showing,
 * hiding, cutting one short and resetting. The fixture subscribes to the four start and end events
 * before it initialises the animator and appends a word for each to one shared list. The tests
 * then advance frames and compare the whole list, so a missing, doubled or misordered event fails
 * as plainly as a wrong one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/PageTestScene.h"

namespace catalogue::testing {
namespace {

class BasePageAnimatorTest : public PageTestScene {
protected:
    void SetUp() override {
        PageTestScene::SetUp();
        engine::GameObject& object = scene.CreateObject("View");
        animator = object.AddComponent<FakePageAnimator>();
        animator->OnShowAnimationStart.Subscribe([this] { events.push_back("show start"); });
        animator->OnShowAnimationEnd.Subscribe([this] { events.push_back("show end"); });
        animator->OnHideAnimationStart.Subscribe([this] { events.push_back("hide start"); });
        animator->OnHideAnimationEnd.Subscribe([this] { events.push_back("hide end"); });
        animator->Initialize();
    }

    FakePageAnimator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(BasePageAnimatorTest, InitializeLeavesTheViewInactiveAndIdle) {
    EXPECT_FALSE(animator->Object().ActiveSelf());
    EXPECT_FALSE(animator->IsNowPlayingAnyAnimation());
    Settle();
    // Initialising hides the view silently: listeners must not take the initial pose for a
    // finished hide.
    EXPECT_TRUE(events.empty());
}

TEST_F(BasePageAnimatorTest, ShowActivatesAndEndsAfterItsDuration) {
    animator->Show();
    EXPECT_TRUE(animator->Object().ActiveSelf());
    EXPECT_TRUE(animator->IsNowPlayingAnyAnimation());
    Frame();
    Frame();
    // Two frames are shorter than the fake's duration and four are enough, so the end may come
    // neither early nor late.
    EXPECT_EQ(events, (std::vector<std::string>{"show start"}));
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"show start", "show end"}));
    EXPECT_FALSE(animator->IsNowPlayingAnyAnimation());
}

TEST_F(BasePageAnimatorTest, CutShortTransitionEndsOnceBeforeTheNextStarts) {
    animator->Hide();
    Frame();
    // Called while the hide is still running. The hide has to end first, because its end
    // deactivates the view and would otherwise undo the show.
    animator->Show();
    Settle();
    EXPECT_EQ(events,
              (std::vector<std::string>{"hide start", "hide end", "show start", "show end"}));
    // The hide end deactivated the view; the show start brought it back.
    EXPECT_TRUE(animator->Object().ActiveSelf());
}

TEST_F(BasePageAnimatorTest, HideEndDeactivatesTheView) {
    animator->Show();
    Settle();
    animator->Hide();
    Settle();
    EXPECT_FALSE(animator->Object().ActiveSelf());
}

TEST_F(BasePageAnimatorTest, InstantTransitionEndsOnTheNextTweenUpdate) {
    animator->duration = 0.0f;
    animator->Show();
    // Even with no duration the end is not raised inside Show(), so a caller can still react
    // between the call and the end event.
    EXPECT_TRUE(animator->IsNowPlayingAnyAnimation());
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"show start", "show end"}));
}

TEST_F(BasePageAnimatorTest, ToBaseStateDropsEverySubscriber) {
    animator->ToBaseState();
    animator->Show();
    animator->Hide();
    Settle();
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace catalogue::testing
