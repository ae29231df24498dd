/*
 * Exercises two kinds of pool: the canvas pool, where a newly taken canvas sorts above those still
 * in use, and the page pools, which give a view to a page and take it back when the page is
 * hidden. The canvas cases are a table of take and free steps run by one parameterised test, which
 * compares the recorded orders and the identity of the canvases. The page tests make pages on the
 * fixture's stack, then look at the view behind a page and at the creator's count of views built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "tests/app/PageTestScene.h"

namespace catalogue::testing {
namespace {

// "take X" takes a canvas named X; "free X" frees it. `orders` are the sorting orders of the
// canvases taken, in order; `reused` names pairs (new, earlier) that must be the same object.
struct CanvasCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<int> orders;
    std::vector<std::pair<std::string, std::string>> reused;
};

void PrintTo(const CanvasCase& c, std::ostream* out) {
    *out << c.name;
}

class CanvasPoolOrders : public PageTestScene, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasPoolOrders, FollowTheCanvasesInUse) {
    const CanvasCase& c = GetParam();
    std::map<std::string, CanvasForPage*> canvases;
    std::vector<int> orders;
    for (const auto& step : c.steps) {
        // Both verbs with their space are five characters long, so one offset serves both: "take
        // a" and "free a" give "a".
        const std::string name = step.substr(5);
        if (step.starts_with("take ")) {
            CanvasForPage& canvas = canvasPool->GetFree();
            canvases[name] = &canvas;
            // The order is read at the take, because the same object can come back with another
            // one: in GapIsNotFilled b has 2 and returns as d with 4.
            orders.push_back(canvas.Canvas().SortingOrder());
        } else {
            // The freed canvas stays in the map, so that the reuse check below can still compare
            // its address.
            canvases.at(name)->SetFree();
        }
    }
    EXPECT_EQ(orders, c.orders);
    for (const auto& [later, earlier] : c.reused) {
        EXPECT_EQ(canvases.at(later), canvases.at(earlier)) << later << " reuses " << earlier;
    }
}

// A new order is one above the highest in use, or 1 when none is. With a and c held (1 and 3) the
// next is 4; with c freed instead, 2 is the highest and the next is 3. Freed canvases return in
// the order they were freed, whatever their names or old orders.
const CanvasCase CanvasCases[] = {
    {"ThreeInUse", {"take a", "take b", "take c"}, {1, 2, 3}, {}},
    {"GapIsNotFilled",
     {"take a", "take b", "take c", "free b", "take d"},
     {1, 2, 3, 4},
     {{"d", "b"}}},
    {"FreeingTheTopReusesItsOrder",
     {"take a", "take b", "take c", "free c", "take d"},
     {1, 2, 3, 3},
     {}},
    {"AllFreedStartsAtOne",
     {"take a", "take b", "take c", "free a", "free b", "free c", "take d"},
     {1, 2, 3, 1},
     {{"d", "a"}}},
    {"OldestFreedIsReusedFirst",
     {"take a", "take b", "free b", "free a", "take c", "take d", "take e"},
     {1, 2, 1, 2, 3},
     {{"c", "b"}, {"d", "a"}}},
};

INSTANTIATE_TEST_SUITE_P(Table, CanvasPoolOrders, ::testing::ValuesIn(CanvasCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class PagePoolTest : public PageTestScene {
protected:
    FakeView& ViewOf(const std::string& name) { return IFakePage::Of(*pages.at(name)).View(); }
};

TEST_F(PagePoolTest, FirstPageBuildsAViewTheNextReusesIt) {
    stack.ShowPageLast(MakePage(stack, "A"));
    // Kept by address because the view outlives page A: after the hide it has no parent and no
    // canvas, and the same object must serve B.
    FakeView* first = &ViewOf("A");
    EXPECT_EQ(simpleCreator->created, 1);
    stack.HideLastPage();
    Settle();

    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_EQ(first->Object().Parent(), nullptr);
    EXPECT_EQ(first->Canvas(), nullptr);

    stack.ShowPageLast(MakePage(stack, "B"));
    EXPECT_EQ(&ViewOf("B"), first);
    EXPECT_EQ(simpleCreator->created, 1);
}

TEST_F(PagePoolTest, TakenViewIsActiveOnTheTopCanvas) {
    // Making a page is enough to give it a view and a canvas; neither page is shown on the stack
    // here.
    MakePage(stack, "A");
    MakePage(stack, "b");
    FakeView& below = ViewOf("A");
    FakeView& above = ViewOf("b");

    EXPECT_TRUE(above.Object().ActiveSelf());
    // An ASSERT, since the lines below dereference the canvas.
    ASSERT_NE(above.Canvas(), nullptr);
    EXPECT_EQ(above.Object().Parent(), &above.Canvas()->Object());
    EXPECT_GT(above.Canvas()->Canvas().SortingOrder(), below.Canvas()->Canvas().SortingOrder());
    EXPECT_EQ(above.Pool, overlayPool);
}

TEST_F(PagePoolTest, TwoLivePagesOfOneTypeHoldTwoViews) {
    stack.ShowPageLast(MakePage(stack, "A"));
    stack.ShowPageLast(MakePage(stack, "B"));
    EXPECT_NE(&ViewOf("A"), &ViewOf("B"));
    EXPECT_EQ(simpleCreator->created, 2);
}

TEST_F(PagePoolTest, DestroyingPoolBuildsANewViewForTheNextPage) {
    // The fixture's pool goes first, as the new one serves the same page type. Both use
    // simpleCreator, so its count runs on.
    scene.Destroy(simplePool->Object());
    Frame();
    AddPagePool<FakeSimplePage>("OncePages", simpleCreator, FreedViews::Destroy);
    stack.ShowPageLast(MakePage(stack, "A"));
    // A weak reference turns false once the view is destroyed, which a plain pointer could not
    // tell.
    engine::WeakRef<FakeView> first = &ViewOf("A");
    stack.HideLastPage();
    Settle();

    EXPECT_FALSE(first);
    stack.ShowPageLast(MakePage(stack, "B"));
    EXPECT_EQ(simpleCreator->created, 2);
}

TEST_F(PagePoolTest, PoolWithoutCreatorFailsClearly) {
    auto* lonely = scene.CreateObject("LonelyPool").AddComponent<FakePool<FakeOverlayPage>>();
    lonely->canvasPool = canvasPool;
    try {
        lonely->GetFree();
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("LonelyPool"), std::string::npos);
    }
}

TEST_F(PagePoolTest, ViewTemplateWithoutAnimatorFailsThePage) {
    // Replaced before the first page is made: a view already lying free in the pool would be
    // reused without calling the template.
    simpleCreator->pageTemplate = [](engine::Scene& on,
                                     engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& object = on.CreateObject("BareView", parent);
        object.AddComponent<engine::CanvasGroup>();
        object.AddComponent<FakeView>();
        return object;
    };
    try {
        MakePage(stack, "A");
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("BareView"), std::string::npos);
    }
}

TEST_F(PagePoolTest, PageBeforeItsPoolRegisteredFails) {
    scene.Destroy(overlayPool->Object());
    Frame();
    EXPECT_THROW(MakePage(stack, "m"), std::logic_error);
}

}  // namespace
}  // namespace catalogue::testing
