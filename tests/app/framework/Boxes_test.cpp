// The message box and the dialogue box on a full-screen page's local stack, with their shipped
// views: answers close the box before the opener hears of them, taps beside a box count, the back
// key reaches the box first, reused views start clean, and every text follows the language.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/framework/DialogueBox.h"
#include "app/framework/DialogueBoxCreator.h"
#include "app/framework/DialogueBoxPool.h"
#include "app/framework/MessageBox.h"
#include "app/framework/MessageBoxCreator.h"
#include "app/framework/MessageBoxPool.h"
#include "app/framework/RoundingLoadingElement.h"
#include "app/framework/views/DialogueBoxView.h"
#include "app/framework/views/MessageBoxView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "prefs/language/NowLanguage.h"
#include "prefs/language/TextLocalization.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PagesScene.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// The tests index this table: entry 0 is the English text and entry 1 the Indonesian one, so the
// order matters.
const std::vector<LocalizedString> Question = {
    {SystemLanguage::English, "Watch a short video to unlock this add-on?"},
    {SystemLanguage::Indonesian, "Tonton video singkat untuk membuka add-on ini?"},
};

// Where a tap lands: a named button of the box, or the dimmed screen above the box.
enum class Target { YesButton, NoButton, OkButton, Beside };

// The strings serve as object names when TapOn looks up a button and as suffixes of test names, so
// they must match the views and stay valid identifiers. "Beside" is never looked up.
std::string TargetName(Target target) {
    switch (target) {
        case Target::YesButton:
            return "YesButton";
        case Target::NoButton:
            return "NoButton";
        case Target::OkButton:
            return "OkButton";
        case Target::Beside:
            return "Beside";
    }
    // Reached only by a value outside the enum; running off the end of a function that returns a
    // value would be undefined behaviour.
    return "Unknown";
}

class BoxesTest : public testing::LanguageFixture, protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // Held by pointer so that the world is built after the language fixture's set-up and can
        // be destroyed before its tear-down. A plain member would live past both.
        world = std::make_unique<testing::PagesScene>();
        world->AddPool<MessageBoxPool, MessageBoxCreator>("MessageBoxPool",
                                                          MessageBoxViewTemplate());
        world->AddPool<DialogueBoxPool, DialogueBoxCreator>("DialogueBoxPool",
                                                            DialogueBoxViewTemplate());
        host = world->OpenHost();
        world->Settle();
    }
    void TearDown() override {
        host.reset();
        world.reset();
        // Checked once the world is gone, so reports made while it was destroyed count too.
        // GoogleTest evaluates the streamed message only on failure, so front() is never called on
        // an empty list.
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }
    void Frame() override { world->Frame(); }

    PageStack& Boxes() { return host->LocalPageStack(); }
    // Tells whether the page under the boxes can be touched: an open box switches the page's
    // raycasts off, and closing the last one must switch them on again.
    bool HostTakesTouches() const { return host->View().CanvasGroup()->BlocksRaycasts(); }

    // The text is set before the box goes on the stack. That works because a box has its view from
    // construction on, which the reuse test below relies on as well.
    std::shared_ptr<DialogueBox> OpenDialogue() {
        auto box = std::make_shared<DialogueBox>(Boxes());
        box->Text().SetLocales(Question, Emphasis::Plain);
        box->Text().SetTextToActualLanguage();
        Boxes().ShowPageLast(box);
        world->Settle();
        return box;
    }
    std::shared_ptr<MessageBox> OpenMessage(const std::string& english) {
        auto box = std::make_shared<MessageBox>(Boxes());
        box->Text().SetLocales({{SystemLanguage::English, english}}, Emphasis::Plain);
        box->Text().SetTextToActualLanguage();
        Boxes().ShowPageLast(box);
        world->Settle();
        return box;
    }

    engine::GameObject& BoxView(const char* name) { return *world->scene.Find(name); }
    std::string Caption(const char* view, const char* button) {
        return BoxView(view).Find(button)->Find("Caption")->GetComponent<engine::Text>()->GetText();
    }
    void TapOn(const char* view, Target target) {
        if (target == Target::Beside) {
            // A fixed screen point that has to lie outside both boxes. If a box grew to cover it,
            // this would become a tap on the box itself.
            Tap({540.0f, 1850.0f});
        } else {
            // The position comes from the laid-out button, so the tests keep working when the box
            // is rearranged, as long as the button keeps its name.
            Tap(BoxView(view).Find(TargetName(target))->Transform().WorldRect().Center());
        }
        world->Settle();
    }

    std::unique_ptr<testing::PagesScene> world;
    std::shared_ptr<testing::FakeSimplePage> host;
};

void PrintTo(Target target, std::ostream* out) {
    *out << TargetName(target);
}

struct DialogueAnswer {
    Target target;
    const char* handler;
};

void PrintTo(const DialogueAnswer& answer, std::ostream* out) {
    *out << TargetName(answer.target) << " -> " << answer.handler;
}

class DialogueAnswerTest : public BoxesTest,
                           public ::testing::WithParamInterface<DialogueAnswer> {};

TEST_P(DialogueAnswerTest, TheBoxClosesBeforeTheOpenersHandlerRuns) {
    auto box = OpenDialogue();
    std::vector<std::string> heard;
    // The checks run inside the handler, at the moment the opener hears the answer. Made after the
    // tap instead, they would also pass for a box that raises its event first and closes
    // afterwards.
    const auto note = [&](const char* answer) {
        heard.push_back(answer);
        // The close has happened: the box left, the page has its touches back.
        EXPECT_EQ(Boxes().Count(), 0) << answer;
        EXPECT_TRUE(HostTakesTouches()) << answer;
    };
    box->OnYesButtonClick.Subscribe([&] { note("yes"); });
    box->OnNoButtonClick.Subscribe([&] { note("no"); });

    TapOn("DialogueBox", GetParam().target);

    // Comparing the whole list catches a handler that runs twice and a tap that raises both
    // answers. A tap beside the dialogue counts as "no".
    EXPECT_EQ(heard, std::vector<std::string>{GetParam().handler});
    EXPECT_FALSE(BoxView("DialogueBox").ActiveSelf()) << "the box's view was not released";
}

INSTANTIATE_TEST_SUITE_P(Boxes, DialogueAnswerTest,
                         ::testing::Values(DialogueAnswer{Target::YesButton, "yes"},
                                           DialogueAnswer{Target::NoButton, "no"},
                                           DialogueAnswer{Target::Beside, "no"}),
                         [](const auto& testInfo) { return TargetName(testInfo.param.target); });

class MessageCloseTest : public BoxesTest, public ::testing::WithParamInterface<Target> {};

TEST_P(MessageCloseTest, OkAndATapBesideTheBoxCloseIt) {
    auto box = OpenMessage("Minecraft is not installed on this device.");
    int oks = 0;
    box->OnOkButtonClick.Subscribe([&] { ++oks; });
    // Shows that the open box really took the page's touches; otherwise finding them enabled at
    // the end would prove nothing.
    EXPECT_FALSE(HostTakesTouches());

    TapOn("MessageBox", GetParam());

    EXPECT_EQ(oks, 1);
    EXPECT_EQ(Boxes().Count(), 0);
    EXPECT_TRUE(HostTakesTouches());
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageCloseTest,
                         ::testing::Values(Target::OkButton, Target::Beside),
                         [](const auto& testInfo) { return TargetName(testInfo.param); });

// Two boxes lie on the page's local stack, the dialogue on top. The first key press takes the
// count from 2 to 1 and the second from 1 to 0, while the main stack keeps its single page
// throughout.
TEST_F(BoxesTest, TheBackKeyClosesTheTopBoxAndKeepsThePage) {
    OpenMessage("First");
    OpenDialogue();
    ASSERT_EQ(Boxes().Count(), 2);

    // What the back-key watcher does: the main stack's top page hears of it.
    world->stack.Top()->OnEscape();
    // Lets the first close play out, so the second press meets only the message box.
    world->Settle();
    EXPECT_EQ(Boxes().Count(), 1);
    world->stack.Top()->OnEscape();
    world->Settle();

    EXPECT_EQ(Boxes().Count(), 0);
    EXPECT_EQ(world->stack.Count(), 1);
    EXPECT_TRUE(HostTakesTouches());
}

TEST_F(BoxesTest, AReusedMessageBoxStartsEmptyAtTheTopWithItsSpinnerHidden) {
    // Enough lines to overflow the box; a short text could not be scrolled, and the position set
    // below would have nothing to act on.
    std::string longText;
    for (int i = 0; i < 80; ++i) {
        longText += "A long line of the message that needs scrolling to read.\n";
    }
    auto first = OpenMessage(longText);
    engine::GameObject& view = BoxView("MessageBox");
    auto* scroll = view.Find("TextScroll")->GetComponent<engine::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(0.0f);
    world->Frames(2);
    // Makes sure the view really was scrolled away from the top before it is released. Without
    // that, the later check for the top would pass on a view nobody had reset.
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.5f);
    first->OnEscape();
    world->Settle();

    // Only constructed, not yet shown: the checks below demand that the view is already clean when
    // a new box takes it, before the user could see the old text.
    auto second = std::make_shared<MessageBox>(Boxes());
    world->Frames(2);

    EXPECT_EQ(world->scene.Find("MessageBox"), &view) << "the view was not reused";
    EXPECT_EQ(view.Find("Text")->GetComponent<engine::Text>()->GetText(), "");
    // Looks at the content's own offset, because with an empty text there is no scroll range left
    // for a normalized position to describe.
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0.0f, 0.5f) << "not scrolled to the top";
    EXPECT_FALSE(second->LoadingElement().Object().ActiveSelf());
    Boxes().ShowPageLast(second);
}

TEST_F(BoxesTest, EveryTextOfTheBoxesFollowsTheLanguage) {
    // Set before the boxes open, so the first half of the test covers texts chosen on opening and
    // the second half texts that change while the boxes are up.
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    OpenDialogue();
    OpenMessage("Only English");
    auto question = [&] {
        return BoxView("DialogueBox").Find("Text")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(question(), Question[1].Item);
    EXPECT_EQ(Caption("DialogueBox", "YesButton"), "Ya");
    EXPECT_EQ(Caption("DialogueBox", "NoButton"), "Tidak");
    EXPECT_EQ(BoxView("MessageBox").Find("Text")->GetComponent<engine::Text>()->GetText(),
              "Only English")
        << "a text without the current language falls back to English";

    // No frame runs between this call and the checks, so the open boxes have to replace their
    // texts during the language change itself, captions included.
    NowLanguage::Instance().SetLanguage(SystemLanguage::English);

    EXPECT_EQ(question(), Question[0].Item);
    EXPECT_EQ(Caption("DialogueBox", "YesButton"), "Yes");
    EXPECT_EQ(Caption("DialogueBox", "NoButton"), "No");
    EXPECT_EQ(Caption("MessageBox", "OkButton"), "OK");
}

}  // namespace
}  // namespace catalogue
