/*
 * Checks which callbacks a page stack makes, in which order, and which pages remain, by running
 * short scripts of operations against fake pages that record into a journal. A table feeds one
 * parameterised test: Run turns each string into a stack call, and the journal, stack names,
 * touchable views and ad requests are then compared with the row. Setup is settled and its records
 * cleared first, so a row lists only what its actions cause. The separate tests cover what the
 * scripts can't express, such as view reuse, page lifetime, reported errors, bad indices and the
 * controller's back key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/framework/InvalidOperationError.h"
#include "app/framework/UIPagesController.h"
#include "tests/app/PageTestScene.h"

namespace catalogue::testing {
namespace {

// One stack operation per string:
//   "push X [noescape|noad]"  ShowPageLast of a new page X
//   "insert X i"              ShowPageAndInsertAtIndex of a new page X at i
//   "box P x"                 ShowPageLast of a new overlay x on P's LocalPageStack
//   "close"                   HideLastPage
//   "back"                    OnEscape of the top page, as the back key does
struct TransitionCase {
    const char* name;
    std::vector<std::string> setup;
    std::vector<std::string> actions;
    // Compared as a whole, so an extra, missing or reordered call fails the row. Calls made while
    // the last transition settles count too.
    Journal calls;
    // Bottom page first. Boxes are left out because they live on their page's own stack.
    std::vector<std::string> stackAfter;
    // Names of live pages whose view takes touches. Boxes count here, so after "box A x" the stack
    // holds A but x is the touched one.
    std::vector<std::string> touchedAfter;
    int interAdsAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TransitionCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* out) {
    *out << c.name;
}

class PageStackTransitions : public PageTestScene,
                             public ::testing::WithParamInterface<TransitionCase> {
protected:
    void Run(const std::string& operation) {
        std::istringstream words(operation);
        std::string verb;
        std::string name;
        words >> verb >> name;
        if (verb == "push") {
            std::string flag;
            // With no third word the flag stays empty and both options keep their defaults. Only
            // one flag is read per push.
            words >> flag;
            FakePageOptions options;
            options.escape = flag == "noescape" ? EscapeFlag::IgnoresEscape : options.escape;
            options.interAd = flag == "noad" ? InterAdFlag::NoInterAd : options.interAd;
            stack.ShowPageLast(MakePage(stack, name, options));
        } else if (verb == "insert") {
            int index = 0;
            words >> index;
            stack.ShowPageAndInsertAtIndex(MakePage(stack, name), index);
        } else if (verb == "box") {
            std::string box;
            words >> box;
            // The page must already have been made by an earlier operation, or at() throws. The
            // reference cast throws as well if the page is not a UISimplePage.
            PageStack& local = dynamic_cast<UISimplePage&>(*pages.at(name)).LocalPageStack();
            local.ShowPageLast(MakePage(local, box));
        } else if (verb == "close") {
            stack.HideLastPage();
        } else if (verb == "back") {
            // Dereferences the top page, so a script may use "back" only while the stack has one.
            stack.Top()->OnEscape();
        } else {
            // FAIL returns from Run alone; the loop in the test still carries on with the
            // remaining operations.
            FAIL() << "unknown operation " << operation;
        }
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const auto& page : stack) {
            names.push_back(IFakePage::Of(*page).Name());
        }
        return names;
    }

    std::vector<std::string> TouchedNames() const {
        std::vector<std::string> names;
        for (const auto& [name, page] : pages) {
            if (page->IsDisposed()) {
                // A disposed page has given its view back for reuse, so reading it could report
                // the touches of the view's next owner.
                continue;
            }
            if (IFakePage::Of(*page).View().CanvasGroup()->BlocksRaycasts()) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_P(PageStackTransitions, CallsPagesInOrder) {
    const TransitionCase& c = GetParam();
    for (const auto& operation : c.setup) {
        Run(operation);
    }
    // Lets the setup transitions finish before the records are cleared, so that none of their late
    // calls land in the journal under test.
    Settle();
    journal.clear();
    interAds.requests = 0;

    for (const auto& operation : c.actions) {
        Run(operation);
        // Advances one frame rather than settling, so the next action can meet a transition still
        // under way. In TwoBackPressesCloseTwoPages this is why "hide A" comes before "dispose B".
        Frame();
    }
    Settle();

    EXPECT_EQ(journal, c.calls);
    EXPECT_EQ(StackNames(), c.stackAfter);
    EXPECT_EQ(TouchedNames(), c.touchedAfter);
    EXPECT_EQ(interAds.requests, c.interAdsAfter);
}

// Fields run in the order of TransitionCase. In InsertInTheMiddle, "insert D 1" on A, B, C removes
// everything from index 1 up. D is shown and C, the old top, is hidden beneath it; B, already
// covered, exits and is disposed at once, while C is disposed only at the end, leaving A, D. Ads
// are expected for closing, not for pushing or inserting: two back presses give 2, an insert that
// removes three pages gives 0.
const TransitionCase Transitions[] = {
    {"PushOntoEmptyStack", {}, {"push A"}, {"show A", "last A"}, {"A"}, {"A"}, 0},
    {"FullScreenOverFullScreen",
     {"push A"},
     {"push B"},
     {"show B", "hide beneath A", "notlast A", "last B"},
     {"A", "B"},
     {"B"},
     0},
    {"OverlayOverFullScreen",
     {"push A"},
     {"push m"},
     {"show m", "notlast A", "last m"},
     {"A", "m"},
     {"m"},
     0},
    {"InsertAtCountRemovesNothing",
     {"push A"},
     {"insert B 1"},
     {"show B", "hide beneath A", "notlast A", "last B"},
     {"A", "B"},
     {"B"},
     0},
    {"InsertAtZeroReplacesTheStack",
     {"push A", "push B", "push C"},
     {"insert D 0"},
     {"show D", "hide beneath C", "exit A", "dispose A", "exit B", "dispose B", "exit C",
      "notlast C", "last D", "dispose C"},
     {"D"},
     {"D"},
     0},
    {"InsertInTheMiddle",
     {"push A", "push B", "push C"},
     {"insert D 1"},
     {"show D", "hide beneath C", "exit B", "dispose B", "exit C", "notlast C", "last D",
      "dispose C"},
     {"A", "D"},
     {"D"},
     0},
    {"CloseUncoversThePageBelow",
     {"push A", "push B"},
     {"close"},
     {"hide B", "show A", "exit B", "last A", "dispose B"},
     {"A"},
     {"A"},
     1},
    {"CloseTheOnlyPage", {"push A"}, {"close"}, {"hide A", "exit A", "dispose A"}, {}, {}, 1},
    {"CloseAnOverlay",
     {"push A", "push m"},
     {"close"},
     {"hide m", "exit m", "last A", "dispose m"},
     {"A"},
     {"A"},
     1},
    {"CloseWithoutInterAdFlag",
     {"push A", "push B noad"},
     {"close"},
     {"hide B", "show A", "exit B", "last A", "dispose B"},
     {"A"},
     {"A"},
     0},
    {"BoxTakesThePageTouches",
     {"push A"},
     {"box A x"},
     {"show x", "notlast A", "notlast x", "last x"},
     {"A"},
     {"x"},
     0},
    {"BackClosesTheBoxFirst",
     {"push A", "box A x"},
     {"back"},
     {"hide x", "exit x", "last A", "dispose x"},
     {"A"},
     {"A"},
     1},
    {"BackIgnoredWhenHideByEscapeIsOff",
     {"push A", "push B noescape"},
     {"back"},
     {},
     {"A", "B"},
     {"B"},
     0},
    {"TwoBackPressesCloseTwoPages",
     {"push A", "push B"},
     {"back", "back"},
     {"hide B", "show A", "exit B", "last A", "hide A", "exit A", "dispose B", "dispose A"},
     {},
     {},
     2},
    {"CoveringAPageHidesItsBoxes",
     {"push A", "box A x"},
     {"push B"},
     {"show B", "hide beneath x", "hide beneath A", "notlast A", "notlast x", "last B"},
     {"A", "B"},
     {"B"},
     0},
    {"UncoveringAPageShowsItsBoxes",
     {"push A", "box A x", "push B"},
     {"close"},
     {"hide B", "show A", "show x", "exit B", "last A", "last x", "dispose B"},
     {"A"},
     {"x"},
     1},
    {"ALeavingPageTakesItsBoxes",
     {"push A", "box A x"},
     {"insert B 0"},
     {"show B", "hide beneath x", "hide beneath A", "exit A", "exit x", "notlast A", "last B",
      "dispose x", "dispose A"},
     {"B"},
     {"B"},
     0},
    {"PageLeavingDuringItsShowIsDisposedWhenItEnds",
     {},
     {"push A", "insert m 0"},
     {"show A", "last A", "show m", "exit A", "notlast A", "last m", "dispose A"},
     {"m"},
     {"m"},
     0},
};

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PageStackTransitions, ::testing::ValuesIn(Transitions),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class PageStackTest : public PageTestScene {};

TEST_F(PageStackTest, HideCutShortDisposesOnceAndFreesTheViewOnce) {
    stack.ShowPageLast(MakePage(stack, "A"));
    auto leaving = std::static_pointer_cast<FakeSimplePage>(MakePage(stack, "B"));
    stack.ShowPageLast(leaving);
    Settle();
    // Kept from before the close, so the address can be compared once the page has let go of its
    // view.
    FakeView* view = &leaving->View();
    journal.clear();

    stack.HideLastPage();
    Frame();
    // A second Hide while the first is still running ends it early. The count must be 1 straight
    // away, and still 1 after settling, when the original ending would have come.
    view->Animator()->Hide();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "dispose B"), 1);
    Settle();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "dispose B"), 1);

    // The freed view is queued exactly once: two new pages need one new view.
    stack.ShowPageLast(MakePage(stack, "C"));
    stack.ShowPageLast(MakePage(stack, "D"));
    EXPECT_EQ(&IFakePage::Of(*pages.at("C")).View(), view);
    EXPECT_NE(&IFakePage::Of(*pages.at("D")).View(), view);
}

TEST_F(PageStackTest, LeavingPageStaysAliveUntilItsHideEnds) {
    stack.ShowPageLast(MakePage(stack, "A"));
    Settle();
    std::weak_ptr<UIBasePage> watch = pages.at("A");
    // Drops the fixture's strong reference, so the weak pointer shows how long the stack's side
    // keeps the page alive.
    pages.clear();

    stack.HideLastPage();
    EXPECT_FALSE(watch.expired());
    Settle();
    EXPECT_TRUE(watch.expired());
}

TEST_F(PageStackTest, EscapeOnEmptyStackReportsErrorNamedAfterThePage) {
    std::vector<std::string> reports;
    engine::UnhandledExceptions::SetReporter([&](const std::exception& error) {
        EXPECT_NE(dynamic_cast<const InvalidOperationError*>(&error), nullptr);
        try {
            // Returns quietly when nothing is nested, so reaching the next line means the inner
            // error is missing.
            std::rethrow_if_nested(error);
            ADD_FAILURE() << "no inner error";
        } catch (const InvalidOperationError& inner) {
            reports.push_back(std::string(error.what()) + " <- " + inner.what());
        }
    });
    // Made for the stack but never shown, so the stack is still empty when OnEscape runs.
    auto page = MakePage(stack, "A");

    EXPECT_NO_THROW(page->OnEscape());

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("FakePage<catalogue::UISimplePage>"), std::string::npos);
    EXPECT_NE(reports[0].find("empty"), std::string::npos);
}

TEST_F(PageStackTest, BadIndicesFailBeforeAnyPageLeaves) {
    stack.ShowPageLast(MakePage(stack, "A"));
    stack.ShowPageLast(MakePage(stack, "B"));
    Settle();
    journal.clear();

    // With two pages the valid indices are 0 and 1.
    EXPECT_THROW(stack.HideLastPageAndResetToIndex(2), std::out_of_range);
    // The arguments are a start index and a count: 1 + 2 = 3 runs past the two pages.
    EXPECT_THROW(stack.RemoveFromStack(1, 2), std::out_of_range);
    // Index 2, equal to the count, would be a plain push, so 3 is the first bad one.
    EXPECT_THROW(stack.ShowPageAndInsertAtIndex(MakePage(stack, "C"), 3), std::out_of_range);
    EXPECT_THROW(stack.ShowPageLast(pages.at("B")), InvalidOperationError);

    // An empty journal shows that each call failed before any page was told anything.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(stack.Count(), 2);
}

TEST_F(PageStackTest, RemoveFromStackReturnsPagesBottomFirst) {
    for (const char* name : {"A", "B", "C"}) {
        stack.ShowPageLast(MakePage(stack, name));
    }
    const auto removed = stack.RemoveFromStack(0, 2);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed.front(), pages.at("A"));
    EXPECT_EQ(removed.back(), pages.at("B"));
    EXPECT_EQ(stack.Top(), pages.at("C"));
}

class UIPagesControllerTest : public PageTestScene {
protected:
    void SetUp() override {
        PageTestScene::SetUp();
        scene.CreateObject("Pages").AddComponent<UIPagesController>();
        // Counts reported errors, since OnEscape reports a failure instead of throwing it and a
        // test would otherwise not notice.
        engine::UnhandledExceptions::SetReporter([this](const std::exception&) { ++reports; });
    }
    PageStack& main = PageStack::MainPageStack();
    int reports = 0;
};

TEST_F(UIPagesControllerTest, BackKeyClosesTheTopPageOfTheMainStack) {
    main.ShowPageLast(MakePage(main, "A"));
    main.ShowPageLast(MakePage(main, "B"));
    PressBack();
    EXPECT_EQ(main.Count(), 1);
    EXPECT_EQ(main.Top(), pages.at("A"));
    // The two pushes request no ad, so the single request comes from the back press.
    EXPECT_EQ(interAds.requests, 1);
}

TEST_F(UIPagesControllerTest, BackKeyIgnoredAtTimeScaleZero) {
    main.ShowPageLast(MakePage(main, "A"));
    engine::Time::SetTimeScale(0.0f);
    PressBack();
    EXPECT_EQ(main.Count(), 1);
}

TEST_F(UIPagesControllerTest, BackKeyIgnoredOnEmptyMainStack) {
    PressBack();
    // Zero reports shows that the key press was skipped, not tried and failed.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(interAds.requests, 0);
}

}  // namespace
}  // namespace catalogue::testing
