/*
 * Drags a finger over a gallery nested in a scrolling page and checks which of the two views
 * moves. The link decides once, at the start of a drag, and then passes the moves to one view
 * until release. The tests sample both contents while the finger is down, then check that release
 * clears the decision and that the gallery settles on the right picture.
 */
#include "pages/LinkedScrollRect.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "engine/ui/ScrollRect.h"
#include "tests/pages/GalleryScene.h"

namespace catalogue::testing {
namespace {

using engine::Vector2;

// The view that is expected to move, kept apart from the link's own state so that the switch below
// maps one to the other.
enum class Owner { Gallery, Page, Nobody };

struct HandOverCase {
    const char* name;
    Vector2 travel;  // of the finger, UI space, in six equal moves
    Owner owner;
};

void PrintTo(const HandOverCase& drag, std::ostream* out) {
    *out << drag.name;
}

class LinkedScrollRectTest
    : public GalleryScene,
      public ::testing::WithParamInterface<std::tuple<HandOverCase, LinkOrder>> {};

TEST_P(LinkedScrollRectTest, EachDragMovesOnlyTheViewItBelongsTo) {
    const auto [drag, order] = GetParam();
    Build(3, Nesting::InsidePage, order);
    // The link has to find the outer page by itself; without it the vertical cases could not work.
    ASSERT_EQ(link->LinkedScrollRectView(), page);
    const Vector2 galleryStart = content->AnchoredPosition();
    const Vector2 pageStart = pageContent->AnchoredPosition();

    Press(Centre);
    for (int i = 1; i <= 6; ++i) {
        MoveTo(Centre + drag.travel * (static_cast<float>(i) / 6.0f));
    }
    const Vector2 galleryMoved = content->AnchoredPosition() - galleryStart;
    const Vector2 pageMoved = pageContent->AnchoredPosition() - pageStart;
    // Every move here is past the drag threshold: the first begins the drag and decides, and is
    // handed to nobody. The gallery follows from the pointer's place at the drag's begin, the
    // page from its place at the first move handed on.
    const Vector2 sinceBegin = drag.travel * (5.0f / 6.0f);
    // With a travel of 240 up, each move is 40, so the page is expected to move 160. With 120 to
    // the left, each move is 20, and the gallery should have moved 100.
    const Vector2 sinceHandOver = drag.travel * (4.0f / 6.0f);
    switch (drag.owner) {
        case Owner::Gallery:
            EXPECT_EQ(link->NowDragging(), NowScrollRectDragging::This);
            EXPECT_NEAR(galleryMoved.x, sinceBegin.x, 0.01f);
            EXPECT_EQ(pageMoved, Vector2{});
            break;
        case Owner::Page:
            EXPECT_EQ(link->NowDragging(), NowScrollRectDragging::Linked);
            EXPECT_EQ(galleryMoved, Vector2{});
            EXPECT_NEAR(pageMoved.y, sinceHandOver.y, 0.01f);
            break;
        case Owner::Nobody:
            EXPECT_EQ(link->NowDragging(), NowScrollRectDragging::Undetected);
            EXPECT_EQ(galleryMoved, Vector2{});
            EXPECT_EQ(pageMoved, Vector2{});
            break;
    }
    Release(Centre + drag.travel);
    // The decision must not outlive the drag, or the next one would start with an owner already
    // chosen.
    EXPECT_EQ(link->NowDragging(), NowScrollRectDragging::Undetected);
    EXPECT_FALSE(page->IsDragging());
    ASSERT_TRUE(SettleGlide());
    // Only a drag of the gallery's own changes the picture.
    const bool forward = drag.travel.x < 0.0f;
    // A leftward drag of the gallery goes on to picture 1. The vertical case with x -6 also points
    // left, but the page owns it, so picture 0 stays.
    EXPECT_EQ(fixed->NowChild(), drag.owner == Owner::Gallery && forward ? 1 : 0);
}

// Four drags times two component orders make eight tests, and the order must not change the
// result. In the 60 by 60 case neither axis is larger, and the tie goes to the gallery.
INSTANTIATE_TEST_SUITE_P(
    HandsEachAxisToItsView, LinkedScrollRectTest,
    ::testing::Combine(
        ::testing::Values(
            HandOverCase{"HorizontalMovesTheGallery", {-120.0f, 6.0f}, Owner::Gallery},
            HandOverCase{"VerticalScrollsThePage", {-6.0f, 240.0f}, Owner::Page},
            HandOverCase{"BothAxesAtOnceGoToTheGallery", {-60.0f, 60.0f}, Owner::Gallery},
            HandOverCase{"VerticalJustPastTheThresholdScrollsThePage", {3.0f, 60.0f}, Owner::Page}),
        ::testing::Values(LinkOrder::ScrollViewFirst, LinkOrder::LinkFirst)),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) + "_" + NameOf(std::get<1>(param.param));
    });

TEST_F(GalleryScene, PageDragEndsOnThePageAndLetsItGlide) {
    Build(3, Nesting::InsidePage);
    // The release has to be handed on as well as the moves: it ends the page's drag and starts its
    // glide.
    page->SetInertia(true);
    Press(Centre);
    for (int i = 1; i <= 6; ++i) {
        MoveTo(Centre + Vector2{0.0f, 60.0f * static_cast<float>(i)});
    }
    EXPECT_TRUE(page->IsDragging());
    Release(Centre + Vector2{0.0f, 360.0f});
    EXPECT_FALSE(page->IsDragging());
    // Read right after release, so growth over the next frames can come from inertia alone.
    const float released = pageContent->AnchoredPosition().y;
    Frames(3);
    EXPECT_GT(pageContent->AnchoredPosition().y, released) << "no inertia after the hand-over";
}

// Built without the nesting, the link finds no outer view. A vertical drag then has no receiver
// and must not fall back to the gallery.
TEST_F(GalleryScene, WithoutAnOuterScrollViewAVerticalDragMovesNothing) {
    Build(3);
    link = gallery->Object().AddComponent<LinkedScrollRect>();
    EXPECT_EQ(link->LinkedScrollRectView(), nullptr);
    DragBy({0.0f, 200.0f});
    EXPECT_EQ(content->AnchoredPosition(), PositionShowing(0));
}

}  // namespace
}  // namespace catalogue::testing
