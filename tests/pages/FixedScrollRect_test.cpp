/*
 * Runs the picture gallery with simulated fingers, keys and frames, and compares the content's
 * position with the place where a given picture is centred. The chosen picture changes at once,
 * while the content may still be gliding towards it, so tests check the index first and the
 * position after SettleGlide. Other cases change the pictures while the gallery rests or is being
 * dragged, and check that the content does not jump.
 */
#include "pages/FixedScrollRect.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "tests/pages/GalleryScene.h"

namespace catalogue::testing {
namespace {

using engine::Vector2;

// For positions that come out of float arithmetic. Where the content must not have moved at all,
// the tests compare exactly instead.
constexpr float Tolerance = 0.001f;

struct SwipeCase {
    const char* name;
    int startPicture;
    Vector2 travel;  // of the finger, UI space
    int expectedPicture;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SwipeCase& swipe, std::ostream* out) {
    *out << swipe.name;
}

class FixedScrollRectSwipeTest : public GalleryScene,
                                 public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(FixedScrollRectSwipeTest, MovesOnePictureByDirectionAndGlidesOntoIt) {
    const SwipeCase swipe = GetParam();
    Build(3);
    fixed->SetChild(swipe.startPicture);
    Frame();
    DragBy(swipe.travel);
    // The target is already chosen on release, before the glide has run.
    EXPECT_EQ(fixed->NowChild(), swipe.expectedPicture);
    ASSERT_TRUE(SettleGlide()) << "the glide did not end";
    EXPECT_NEAR(content->AnchoredPosition().x, PositionShowing(swipe.expectedPicture).x, Tolerance);
    EXPECT_EQ(content->AnchoredPosition().y, 0.0f);
    // Resting: later frames leave the content where the glide put it.
    const Vector2 rest = content->AnchoredPosition();
    Frames(5);
    EXPECT_EQ(content->AnchoredPosition(), rest);
}

// Travel of 15 and of 900 units both move by one picture, so distance plays no part. The case with
// 12 units left and 80 up or down still goes to the next one: only the sideways direction counts.
INSTANTIATE_TEST_SUITE_P(
    ShortAndLongSwipesBothWays, FixedScrollRectSwipeTest,
    ::testing::Values(SwipeCase{"ShortLeftOnMiddleGoesToNext", 1, {-15.0f, 0.0f}, 2},
                      SwipeCase{"LongLeftOnMiddleGoesOnlyToNext", 1, {-900.0f, 0.0f}, 2},
                      SwipeCase{"ShortRightOnMiddleGoesToPrevious", 1, {15.0f, 0.0f}, 0},
                      SwipeCase{"LongRightOnMiddleGoesOnlyToPrevious", 1, {900.0f, 0.0f}, 0},
                      SwipeCase{"RightOnFirstStaysOnFirst", 0, {300.0f, 0.0f}, 0},
                      SwipeCase{"LeftOnLastStaysOnLast", 2, {-300.0f, 0.0f}, 2},
                      SwipeCase{"MostlyVerticalLeftwardGoesToNext", 0, {-12.0f, 80.0f}, 1},
                      SwipeCase{"ShortRightOnLastGoesToPrevious", 2, {15.0f, 0.0f}, 1}),
    [](const ::testing::TestParamInfo<SwipeCase>& param) { return std::string(param.param.name); });

TEST_F(GalleryScene, ASwipeJustPastTheDragThresholdCounts) {
    Build(3);
    fixed->SetChild(1);
    Frame();
    // The view does not follow the move that begins the drag: the content never moves here.
    Press(Centre);
    // Eleven units are enough to begin a drag. As the content stays put, the choice has to come
    // from the finger's travel and not from where the content ended up.
    MoveTo(Centre + Vector2{-11.0f, 0.0f});
    Release(Centre + Vector2{-11.0f, 0.0f});
    EXPECT_EQ(fixed->NowChild(), 2);
}

TEST_F(GalleryScene, ChildPositionsCentreEachPicture) {
    Build(3);
    ASSERT_EQ(fixed->ChildPositions().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        fixed->SetChild(i);
        Frame();
        const engine::Rect picture = content->Object().Child(i).Transform().WorldRect();
        const engine::Rect view = gallery->Transform().WorldRect();
        EXPECT_NEAR(picture.Center().x, view.Center().x, Tolerance) << i;
        EXPECT_NEAR(picture.Center().y, view.Center().y, Tolerance) << i;
    }
}

TEST_F(GalleryScene, GlideCoversTheRateTimesFrameShareOfTheWayEachFrame) {
    Build(3);
    fixed->SetChildWithLerp(2);
    Frame();
    // 10 per second at 60 frames per second: a sixth of the remaining way.
    EXPECT_NEAR(content->AnchoredPosition().x, PositionShowing(2).x / 6.0f, 0.01f);
    Frame();
    // The first frame covers 1/6 of the way and the second 1/6 of the remaining 5/6, together
    // 11/36. That is one minus the square of 5/6.
    const float afterTwo = PositionShowing(2).x * (1.0f - (5.0f / 6.0f) * (5.0f / 6.0f));
    EXPECT_NEAR(content->AnchoredPosition().x, afterTwo, 0.01f);
    ASSERT_TRUE(SettleGlide());
    // Covering a share of the rest each time only approaches the target, so this exact comparison
    // needs the glide to finish by placing the content on it.
    EXPECT_EQ(content->AnchoredPosition(), PositionShowing(2));
}

// The ends do not wrap round: stepping back from 0 stays on 0, and a second step forward with two
// pictures stays on 1.
TEST_F(GalleryScene, PreviousAndNextStopAtTheEnds) {
    Build(2);
    fixed->PreviousImage();
    EXPECT_EQ(fixed->NowChild(), 0);
    fixed->NextImage();
    fixed->NextImage();
    EXPECT_EQ(fixed->NowChild(), 1);
    ASSERT_TRUE(SettleGlide());
    EXPECT_EQ(content->AnchoredPosition(), PositionShowing(1));
}

TEST_F(GalleryScene, LeftAndRightKeysStepOnePictureAndTheViewLeavesTheKeysToIt) {
    Build(3);
    // The scroll view must not take the keys itself, or it would scroll freely where the gallery
    // steps by picture. Right, Right, Left goes 0, 1, 2, 1, and End then jumps to 2.
    EXPECT_FALSE(fixed->ScrollRect()->TakesKeys());
    EXPECT_TRUE(fixed->OnKeyScroll(engine::KeyScroll::Right));
    EXPECT_TRUE(fixed->OnKeyScroll(engine::KeyScroll::Right));
    EXPECT_TRUE(fixed->OnKeyScroll(engine::KeyScroll::Left));
    EXPECT_EQ(fixed->NowChild(), 1);
    EXPECT_TRUE(fixed->OnKeyScroll(engine::KeyScroll::End));
    EXPECT_EQ(fixed->NowChild(), 2);
    EXPECT_FALSE(fixed->OnKeyScroll(engine::KeyScroll::Down)) << "left to the page around it";
    ASSERT_TRUE(SettleGlide());
    EXPECT_EQ(content->AnchoredPosition(), PositionShowing(2));
}

TEST_F(GalleryScene, GrowingContentKeepsTheRestingPicture) {
    Build(2);
    fixed->SetChild(1);
    Frame();
    AddPicture();
    Frames(2);
    ASSERT_EQ(fixed->ChildPositions().size(), 3u);
    EXPECT_EQ(fixed->NowChild(), 1);
    EXPECT_NEAR(content->AnchoredPosition().x, PositionShowing(1).x, Tolerance);
}

TEST_F(GalleryScene, GrowingContentDuringADragDoesNotJump) {
    Build(2);
    Press(Centre);
    MoveTo(Centre + Vector2{-100.0f, 0.0f});
    MoveTo(Centre + Vector2{-200.0f, 0.0f});
    // The view follows from the pointer's place when the drag began.
    const float dragged = content->AnchoredPosition().x;
    // The finger is 200 units left of its start, but the first 100 only began the drag, so the
    // content has moved by 100.
    EXPECT_NEAR(dragged, -100.0f, Tolerance);
    AddPicture();
    Frames(2);
    // Compared exactly: the new picture changes the content's size, and placing the content on a
    // picture again now would pull it from under the finger.
    EXPECT_EQ(content->AnchoredPosition().x, dragged);
    Release(Centre + Vector2{-200.0f, 0.0f});
    ASSERT_TRUE(SettleGlide());
    EXPECT_EQ(fixed->NowChild(), 1);
}

TEST_F(GalleryScene, HiddenPicturesAreSkipped) {
    Build(3);
    content->Object().Child(1).SetActive(false);
    Frames(2);
    ASSERT_EQ(fixed->ChildPositions().size(), 2u);
    // Indices count the shown pictures only. With the middle one hidden, index 1 means the third
    // object, which is why Child(2) is expected in the centre.
    fixed->SetChild(1);
    Frame();
    const engine::Rect shown = content->Object().Child(2).Transform().WorldRect();
    EXPECT_NEAR(shown.Center().x, gallery->Transform().WorldRect().Center().x, Tolerance);
}

TEST_F(GalleryScene, ADragBeginStopsTheGlide) {
    Build(3);
    fixed->SetChildWithLerp(2);
    Frame();
    Press(Centre);
    // Moving straight up or down begins a drag without sideways travel, so any shift in the frames
    // that follow could only come from a glide still running.
    MoveTo(Centre + Vector2{0.0f, 30.0f});
    EXPECT_FALSE(fixed->IsGliding());
    const Vector2 held = content->AnchoredPosition();
    Frames(3);
    EXPECT_EQ(content->AnchoredPosition(), held);
}

TEST_F(GalleryScene, ToBaseStateGoesBackToTheFirstPictureOnTheNextSizeChange) {
    Build(3);
    fixed->SetChild(2);
    Frame();
    fixed->ToBaseState();
    // The index goes back at once, but the content stays on picture 2 until a change of size
    // places it anew. Adding a picture causes that change.
    EXPECT_EQ(fixed->NowChild(), 0);
    EXPECT_EQ(content->AnchoredPosition(), PositionShowing(2));
    AddPicture();
    Frames(2);
    EXPECT_NEAR(content->AnchoredPosition().x, PositionShowing(0).x, Tolerance);
}

TEST_F(GalleryScene, InitializeNeedsTheContentsNotifier) {
    engine::GameObject& object = scene.CreateObject("Bare", &canvas);
    engine::GameObject& bareContent = scene.CreateObject("Content", &object);
    auto* scroll = object.AddComponent<engine::ScrollRect>();
    auto* bare = object.AddComponent<FixedScrollRect>();
    // Thrown here because the scroll view has no content yet. The second call has content, but
    // without the notifier, and must fail in the same way.
    EXPECT_THROW(bare->Initialize(), std::logic_error);
    scroll->SetContent(&bareContent.Transform());
    EXPECT_THROW(bare->Initialize(), std::logic_error);
}

}  // namespace
}  // namespace catalogue::testing
