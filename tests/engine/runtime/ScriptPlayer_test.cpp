/*
 * Plays scripts frame by frame against the global Input state and, for steps that name objects, a
 * small scene. A script is parsed, given to a ScriptPlayer, and then driven by Input::BeginFrame,
 * the player's BeginFrame and its EndFrame, in that order. The tests read Input between those
 * calls or after them to see what the player did. Bad key names and unknown queries raise
 * ScriptError before any frame runs, while an expectation that does not hold raises ScriptFailure
 * during the run. Since Input is shared by the whole process, it is reset before each player
 * starts.
 */
#include "engine/runtime/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/runtime/ScriptParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// Time passed to the player per frame, in seconds. Waits and drags are measured in it, so the
// tests do not depend on the real clock.
constexpr float Step = 1.0f / 60.0f;

// Collects the files that screenshot steps ask for instead of writing pictures.
struct Recorder {
    std::vector<std::filesystem::path> shots;
    ScriptPlayer Play(const char* text) {
        Input::Reset();
        // The callback keeps a pointer to this recorder, so the recorder must outlive the player
        // and stay where it is. The 1000 is the screen height used to flip y.
        return ScriptPlayer(ScriptParser::Parse(text, "test.script"), 1000.0f,
                            [this](const std::filesystem::path& file) { shots.push_back(file); });
    }
};

void RunFrame(ScriptPlayer& player) {
    // Input starts its frame before the player feeds it. What the player presses or releases
    // therefore stays readable as "this frame" after RunFrame returns, until the next call.
    Input::BeginFrame();
    player.BeginFrame(Step);
    player.EndFrame();
}

TEST(ScriptPlayerTest, TapPressesThenReleasesAtTheFlippedPoint) {
    Recorder recorder;
    ScriptPlayer player = recorder.Play("tap 100 200\n");
    Input::BeginFrame();
    player.BeginFrame(Step);
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    // Scripts measure y from the other edge than Input does: 1000 - 200 = 800.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100.0f, 800.0f}));
    player.EndFrame();
    Input::BeginFrame();
    // A tap spans two frames, so code that polls once per frame sees both the press and the
    // release.
    player.BeginFrame(Step);
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_FALSE(Input::IsPointerHeld());
    player.EndFrame();
    RunFrame(player);
    EXPECT_TRUE(player.IsFinished());
}

TEST(ScriptPlayerTest, DragMovesLinearlyAndReleasesAtTheEnd) {
    Recorder recorder;
    ScriptPlayer player = recorder.Play("drag 0 500 600 500 0.1\n");
    // The first frame only presses at the start point; movement begins with the next one.
    RunFrame(player);
    EXPECT_TRUE(Input::IsPointerHeld());
    RunFrame(player);
    RunFrame(player);
    RunFrame(player);
    // Four frames have run, three of them moving: 3/60 s of 0.1 s is half the way, so x is 300 of
    // 600.
    EXPECT_NEAR(Input::PointerPosition().x, 3 * Step / 0.1f * 600.0f, 1e-2f);
    bool released = false;
    // The loop is bounded so that a drag that never lets go fails the test instead of hanging it.
    for (int i = 0; i < 10 && !released; ++i) {
        RunFrame(player);
        released = Input::PointerReleasedThisFrame();
    }
    EXPECT_TRUE(released);
    // The release must happen exactly at the end point, even when the last step would overshoot
    // the duration. The y stays 500 because 1000 - 500 = 500.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{600.0f, 500.0f}));
}

TEST(ScriptPlayerTest, WaitsScreenshotsAndQuitRunInOrder) {
    Recorder recorder;
    ScriptPlayer player = recorder.Play("wait frames 3\nscreenshot a.png\nback\nquit\n");
    // The wait takes frames 1 to 3 in full, and the screenshot comes in the fourth.
    for (int i = 0; i < 3; ++i) {
        RunFrame(player);
        EXPECT_TRUE(recorder.shots.empty()) << "frame " << i;
    }
    RunFrame(player);
    // Asserted because the next line reads the first element.
    ASSERT_EQ(recorder.shots.size(), 1u);
    EXPECT_EQ(recorder.shots[0], "a.png");
    Input::BeginFrame();
    player.BeginFrame(Step);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    player.EndFrame();
    // The key press takes up the frame before, so quit is reached in this one.
    RunFrame(player);
    EXPECT_TRUE(player.QuitRequested());
}

TEST(ScriptPlayerTest, AHeldKeyStaysDownAcrossWaitsAndOtherKeysUntilReleased) {
    Recorder recorder;
    ScriptPlayer player = recorder.Play("hold right\nwait frames 2\nkey space\nrelease right\n");
    // Holding takes no frame of its own, so this is also the first of the two waited frames. Space
    // follows in the third, and the release in the fourth.
    RunFrame(player);
    EXPECT_TRUE(Input::GetKeyDown(Key::Right)) << "down in the frame it is pressed";
    RunFrame(player);
    EXPECT_TRUE(Input::GetKey(Key::Right));
    // GetKeyDown is true only in the frame of the press, while GetKey lasts as long as the key is
    // held.
    EXPECT_FALSE(Input::GetKeyDown(Key::Right));
    RunFrame(player);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Right));
    RunFrame(player);
    EXPECT_FALSE(Input::GetKey(Key::Right));
    EXPECT_TRUE(player.IsFinished());
}

TEST(ScriptPlayerTest, KeysJoinedByPlusGoDownAndUpTogether) {
    Recorder recorder;
    ScriptPlayer player = recorder.Play("key shift+tab\n");
    RunFrame(player);
    EXPECT_TRUE(Input::GetKey(Key::Shift));
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
    // A plain key step lets go in the following frame, and both keys of the combination must go up
    // in the same one.
    RunFrame(player);
    EXPECT_FALSE(Input::GetKey(Key::Shift));
    EXPECT_FALSE(Input::GetKey(Key::Tab));
    EXPECT_TRUE(player.IsFinished());
}

TEST(ScriptPlayerTest, UnknownKeyInACombinationIsRefused) {
    Recorder recorder;
    EXPECT_THROW(recorder.Play("key shift+hyperspace\n"), ScriptError);
    // A plus with nothing after it leaves an empty key name, which is refused like an unknown one.
    EXPECT_THROW(recorder.Play("key shift+\n"), ScriptError);
}

TEST(ScriptPlayerTest, UnknownKeyNameIsRefusedWithItsLine) {
    Recorder recorder;
    try {
        // The error comes while the player is being made, although the bad key stands after a
        // wait. A long script thus fails at once and not halfway through.
        recorder.Play("wait frames 1\nkey hyperspace\n");
        FAIL() << "expected a ScriptError";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "test.script:2: unknown key 'hyperspace'");
    }
}

// A canvas with a button and a label, for steps that address objects by path.
class ScriptPlayerObjectTest : public ::testing::Test {
protected:
    // The canvas is 1000 units high, the same height that Play gives the player, so script points
    // and canvas positions agree.
    void SetUp() override {
        Input::Reset();
        Canvas::SetScreenSize({1000.0f, 1000.0f});
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        button = &Place(scene.CreateObject("Button", &canvas), {100, 200, 200, 100});
        // The image is what a touch can hit, so a tap at the button's centre reaches the button.
        button->AddComponent<Button>()->SetTargetGraphic(button->AddComponent<Image>());
        label =
            Place(scene.CreateObject("Label", &canvas), {0, 800, 400, 100}).AddComponent<Text>();
        label->SetText("Try again");
        // This leaves the label visible but not touchable, which the failure cases for taps and
        // touches rely on.
        label->SetRaycastTarget(false);
    }
    void TearDown() override { Input::Reset(); }

    // With anchors and pivot in the parent's lower left corner, the rect's position and size apply
    // directly. The button at 100, 200 with size 200x100 has its centre at 200, 250.
    static GameObject& Place(GameObject& object, Rect rect) {
        object.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        object.Transform().SetPivot({0.0f, 0.0f});
        object.Transform().SetSizeDelta(rect.Size());
        object.Transform().SetAnchoredPosition(rect.Position());
        return object;
    }

    // Screenshots have no callback here, so these scripts contain no screenshot step. The scene is
    // passed so that paths can be looked up.
    ScriptPlayer Play(const char* text) {
        return ScriptPlayer(ScriptParser::Parse(text, "test.script"), 1000.0f, nullptr, &scene);
    }

    // Runs frames until the script ends; the message of the failure, or "" when none.
    static std::string Failure(ScriptPlayer& player, int frames = 100) {
        try {
            // The frame limit stops a script that never ends. An empty result then means only that
            // nothing failed, not that the script finished.
            for (int i = 0; i < frames && !player.IsFinished(); ++i) {
                RunFrame(player);
            }
        } catch (const ScriptFailure& failure) {
            return failure.what();
        }
        return "";
    }

    Scene scene;
    GameObject* button = nullptr;
    Text* label = nullptr;
};

TEST_F(ScriptPlayerObjectTest, TapObjectPressesAndReleasesAtItsCentre) {
    ScriptPlayer player = Play("tap Canvas/Button\n");
    Input::BeginFrame();
    player.BeginFrame(Step);
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    // The centre in canvas units, without the flip that a tap by numbers gets.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{200.0f, 250.0f}));
    player.EndFrame();
    Input::BeginFrame();
    player.BeginFrame(Step);
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{200.0f, 250.0f}));
    player.EndFrame();
    RunFrame(player);
    EXPECT_TRUE(player.IsFinished());
}

struct FailureCase {
    const char* name;
    const char* script;
    // Whether the button is made inactive before the script starts.
    bool buttonHidden;
    const char* failure;
};

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScriptPlayerFailureTest : public ScriptPlayerObjectTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptPlayerFailureTest, NamesTheLineWhatWasExpectedAndWhatWasFound) {
    button->SetActive(!GetParam().buttonHidden);
    ScriptPlayer player = Play(GetParam().script);
    // A script that wrongly succeeds gives "", which matches none of the expected messages.
    EXPECT_EQ(Failure(player), GetParam().failure) << GetParam().script;
}

// An object that does not exist is not counted as hidden: "expect hidden Canvas/Nothing" fails, so
// a misspelt path cannot pass unnoticed. In the same way "expect untouchable" wants the object
// visible, and an inactive button fails it. A path that leads nowhere lists the names found under
// the last object that matched. The timed wait gives up after 0.1 s, about six frames, well within
// the 100 that Failure allows.
INSTANTIATE_TEST_SUITE_P(
    ScriptPlayer, ScriptPlayerFailureTest,
    ::testing::Values(
        FailureCase{"TapHiddenObject", "wait frames 1\ntap Canvas/Button", true,
                    "test.script:2: expected Canvas/Button visible and taking touches, found it "
                    "inactive"},
        FailureCase{"TapObjectTakingNoTouches", "tap Canvas/Label", false,
                    "test.script:1: expected Canvas/Label visible and taking touches, found "
                    "nothing there takes touches"},
        FailureCase{"TapMissingObject", "tap Canvas/Nothing", false,
                    "test.script:1: expected Canvas/Nothing visible and taking touches, found no "
                    "'Nothing' under Canvas (names there: Button, Label)"},
        FailureCase{"ExpectVisible", "expect visible Canvas/Button", true,
                    "test.script:1: expected Canvas/Button visible, found it inactive"},
        FailureCase{"ExpectHidden", "expect hidden Canvas/Button", false,
                    "test.script:1: expected Canvas/Button hidden, found it visible"},
        FailureCase{"ExpectHiddenMissingObject", "expect hidden Canvas/Nothing", false,
                    "test.script:1: expected Canvas/Nothing hidden, found no 'Nothing' under "
                    "Canvas (names there: Button, Label)"},
        FailureCase{"ExpectOtherText", "expect text Canvas/Label \"Coba lagi\"", false,
                    "test.script:1: expected Canvas/Label to read \"Coba lagi\", found \"Try "
                    "again\""},
        FailureCase{"ExpectTextWithoutLabel", "expect text Canvas/Button \"Try again\"", false,
                    "test.script:1: expected Canvas/Button to read \"Try again\", found no "
                    "label on it"},
        FailureCase{"ExpectUntouchableButTouchable", "expect untouchable Canvas/Button", false,
                    "test.script:1: expected Canvas/Button visible and not taking touches, found "
                    "a touch at its centre reaching it"},
        FailureCase{"ExpectUntouchableButHidden", "expect untouchable Canvas/Button", true,
                    "test.script:1: expected Canvas/Button visible and not taking touches, found "
                    "it inactive"},
        FailureCase{"ExpectTouchableLabel", "expect touchable Canvas/Label", false,
                    "test.script:1: expected Canvas/Label taking touches, found nothing there "
                    "takes touches"},
        FailureCase{"ExpectFocusedWithNothingFocused", "expect focused Canvas/Button", false,
                    "test.script:1: expected Canvas/Button focused, found nothing focused"},
        FailureCase{"WaitVisibleTimesOut", "wait visible Canvas/Button 0.1", true,
                    "test.script:1: expected Canvas/Button visible within 0.1 s, found it "
                    "inactive"}),
    testsupport::ByName());

TEST_F(ScriptPlayerObjectTest, ExpectationsThatHoldTakeNoFrame) {
    ScriptPlayer player =
        Play("expect visible Canvas/Button\nexpect text Canvas/Label \"Try again\"\n");
    // One frame is enough for both steps and the end of the script, because a check that holds
    // passes straight on to the next step.
    RunFrame(player);
    EXPECT_TRUE(player.IsFinished());
}

TEST_F(ScriptPlayerObjectTest, WaitVisibleEndsWhenTheObjectShows) {
    button->SetActive(false);
    ScriptPlayer player = Play("wait visible Canvas/Button 1\n");
    // Five frames are about 0.08 s, well under the limit of 1 s, so the script must still be
    // waiting and not have failed.
    for (int i = 0; i < 5; ++i) {
        RunFrame(player);
    }
    EXPECT_FALSE(player.IsFinished());
    button->SetActive(true);
    RunFrame(player);
    EXPECT_TRUE(player.IsFinished());
}

TEST_F(ScriptPlayerObjectTest, QueriesAreComparedWithWhatTheProgramReports) {
    std::string page = "StartLoadingPage";
    ScriptPlayer player =
        Play("expect page StartLoadingPage\nwait frames 1\nexpect page ListPage\n");
    // The lambda captures page by reference, so assigning to it later changes what the program
    // reports.
    player.AddQuery("page", [&] { return page; });
    // Queries are checked after they have been added, as a name is known to the player only from
    // then on.
    player.CheckQueries();
    // In this frame the first expectation holds and the wait begins. The page changes before the
    // third line is reached, so the comparison there sees the new value.
    RunFrame(player);
    page = "OtherPage";
    EXPECT_EQ(Failure(player), "test.script:3: expected page \"ListPage\", found \"OtherPage\"");
}

TEST_F(ScriptPlayerObjectTest, UnknownQueryIsRefusedBeforeTheRun) {
    // The parser accepts any name as a query, since the names are registered on the player. It is
    // CheckQueries that refuses "colour", without a single frame being run.
    ScriptPlayer player = Play("wait frames 1\nexpect colour blue\n");
    player.AddQuery("page", [] { return std::string("none"); });
    try {
        player.CheckQueries();
        FAIL() << "expected a ScriptError";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(),
                     "test.script:2: nothing to expect called 'colour' (expect visible, hidden, "
                     "text, page)");
    }
}

}  // namespace
}  // namespace engine
