/*
 * Turns script text into lists of steps and compares them with expected lists, or compares the
 * error text when a script is refused. Good and bad scripts are tables run by two parameterised
 * tests, and separate tests cover line numbers, the shortening of long values and reading from
 * disk. Parse takes the text and a source name, which then opens the error messages and locations;
 * ParseFile uses the file's path as that name. Adding a step or changing a limit or message means
 * changing the tables to match.
 */
#include "engine/runtime/ScriptParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Expected paths are built by ScriptObjectPath's own parser, so the tables compare whole paths and
// do not show how a path is split up.
ScriptObjectPath PathOf(const char* text) {
    return ScriptObjectPath::Parse(text);
}

// A script and the steps it must give, in order. An empty list means that the script is valid and
// does nothing.
struct GoodCase {
    const char* name;
    const char* text;
    std::vector<ScriptStep> steps;
};

class ScriptParserGoodTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ScriptParserGoodTest, ReadsTheSteps) {
    // The whole vectors are compared, so a missing, extra, reordered or wrongly typed step fails,
    // as does a wrong default filled in by the parser.
    EXPECT_EQ(ScriptParser::Parse(GetParam().text, "run.script").steps, GetParam().steps)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    ScriptParser, ScriptParserGoodTest,
    ::testing::Values(
        GoodCase{"WaitFrames", "wait frames 3", {WaitFramesStep{3}}},
        GoodCase{"WaitNoFrames", "wait frames 0", {WaitFramesStep{0}}},
        GoodCase{"WaitMostFrames", "wait frames 36000", {WaitFramesStep{36000}}},
        GoodCase{"WaitSeconds", "wait seconds 1.5", {WaitSecondsStep{1.5}}},
        GoodCase{"WaitLongestSeconds", "wait seconds 600", {WaitSecondsStep{600}}},
        GoodCase{"WaitVisible", "wait visible A/B", {WaitVisibleStep{PathOf("A/B"), 5.0}}},
        GoodCase{"WaitVisibleWithLimit",
                 "wait visible */B[2] 0.5",
                 {WaitVisibleStep{PathOf("*/B[2]"), 0.5}}},
        GoodCase{"TapPoint", "tap 540 960", {TapStep{{540, 960}}}},
        GoodCase{"TapFractionalPoint", "tap 10.5 0", {TapStep{{10.5f, 0}}}},
        GoodCase{
            "TapObject", "tap Chooser/Button[1]", {TapObjectStep{PathOf("Chooser/Button[1]")}}},
        GoodCase{"DragDefaultDuration",
                 "drag 500 1500 500 300",
                 {DragStep{{500, 1500}, {500, 300}, 0.3f}}},
        GoodCase{"DragWithDuration", "drag 1 2 3 4 1.25", {DragStep{{1, 2}, {3, 4}, 1.25f}}},
        GoodCase{"DragHeld", "drag 1 2 3 4 hold", {DragStep{{1, 2}, {3, 4}, 0.3f, true}}},
        GoodCase{"DragHeldWithDuration",
                 "drag 1 2 3 4 0.5 hold\nrelease",
                 {DragStep{{1, 2}, {3, 4}, 0.5f, true}, LiftStep{}}},
        GoodCase{"ExpectVisible", "expect visible A/B", {ExpectVisibleStep{PathOf("A/B"), true}}},
        GoodCase{"ExpectHidden", "expect hidden A/B", {ExpectVisibleStep{PathOf("A/B"), false}}},
        GoodCase{"ExpectQuotedText",
                 R"(expect text A/Label "Try again, \"now\" \\ # not a comment")",
                 {ExpectTextStep{PathOf("A/Label"), R"(Try again, "now" \ # not a comment)"}}},
        GoodCase{"ExpectEmptyText",
                 R"(expect text A/Label "")",
                 {ExpectTextStep{PathOf("A/Label"), ""}}},
        GoodCase{"ExpectQuery",
                 "expect page AddonsListPage",
                 {ExpectQueryStep{"page", "AddonsListPage"}}},
        GoodCase{"Back", "back", {BackStep{}}},
        GoodCase{"Screenshot", "screenshot out/list.png", {ScreenshotStep{"out/list.png"}}},
        GoodCase{"Key", "key escape", {KeyStep{"escape"}}},
        GoodCase{"KeysTogether", "key shift+tab", {KeyStep{"shift+tab"}}},
        GoodCase{"NavigationKeys",
                 "key tab\nkey enter\nkey space\nkey pageup\nkey pagedown\nkey home\nkey end",
                 {KeyStep{"tab"}, KeyStep{"enter"}, KeyStep{"space"}, KeyStep{"pageup"},
                  KeyStep{"pagedown"}, KeyStep{"home"}, KeyStep{"end"}}},
        GoodCase{
            "ExpectTouchable", "expect touchable A/B", {ExpectTouchableStep{PathOf("A/B"), true}}},
        GoodCase{"ExpectUntouchable",
                 "expect untouchable A/B",
                 {ExpectTouchableStep{PathOf("A/B"), false}}},
        GoodCase{"ExpectFocused", "expect focused A/B[1]", {ExpectFocusedStep{PathOf("A/B[1]")}}},
        GoodCase{"HoldAndRelease",
                 "hold right\nrelease right",
                 {KeyStep{"right", KeyAction::Hold}, KeyStep{"right", KeyAction::Release}}},
        GoodCase{"Type", "type \"Café au lait\"", {TypeStep{"Café au lait"}}},
        GoodCase{"Quit", "quit", {QuitStep{}}},
        GoodCase{"TabsAndCarriageReturn", "\t tap   1\t2  \r", {TapStep{{1, 2}}}},
        GoodCase{"TrailingComment", "tap 1 2 # the first card", {TapStep{{1, 2}}}},
        GoodCase{"OnlyCommentsAndBlanks", "# only a comment\n\n   \n", {}},
        GoodCase{"Empty", "", {}}),
    testsupport::ByName());

TEST(ScriptParserTest, KeepsTheLineOfEveryStep) {
    Script script = ScriptParser::Parse("# start\nwait frames 2\r\n\ntap 5 6\nquit", "flow.txt");
    EXPECT_EQ(script.sourceName, "flow.txt");
    EXPECT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.lines, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(script.Location(1), "flow.txt:4");
}

// A script that must be refused and the full message, including the source name and line in front.
struct BadCase {
    const char* name;
    const char* text;
    const char* message;
};

class ScriptParserBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScriptParserBadTest, NamesTheLineAndTheProblem) {
    try {
        // The result is dropped because only the exception matters. The source name given here is
        // the "run.script" that opens each expected message.
        ScriptParser::Parse(GetParam().text, "run.script");
        FAIL() << "no error for: " << GetParam().text;
    } catch (const ScriptError& error) {
        // The exact text is compared, so rewording a message or adding a step to the list in
        // "unknown step" needs the table below changed too.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Numbers are told apart by what is wrong with them. "1.5" frames is not whole, "-2" is negative,
// and 99999999999999999999999 is reported as over 36000 although it fits no 64-bit integer.
// Likewise 1e400 overflows a double but counts as too large, while "soon", "nan" and "1x" are not
// numbers. Messages repeat the value as it was written, so 1e300 is not spelled out in digits.
// Argument counts leave out the step's own name: "expect visible" has 1, and the unquoted "text
// A/B Try again" has 4.
INSTANTIATE_TEST_SUITE_P(
    ScriptParser, ScriptParserBadTest,
    ::testing::Values(
        BadCase{"UnknownStep", "tapp 1 2",
                "run.script:1: unknown step 'tapp' (steps are wait, tap, drag, expect, back, key, "
                "hold, release, type, screenshot, quit)"},
        BadCase{"StepNamesAreCaseSensitive", "quit\n\nTap 1 2",
                "run.script:3: unknown step 'Tap' (steps are wait, tap, drag, expect, back, key, "
                "hold, release, type, screenshot, quit)"},
        BadCase{"TapWithoutArguments", "tap",
                "run.script:1: 'tap' takes 1 or 2 arguments (X Y or PATH), got 0"},
        BadCase{"TapWithThreeArguments", "tap 1 2 3",
                "run.script:1: 'tap' takes 1 or 2 arguments (X Y or PATH), got 3"},
        BadCase{"TapBadPath", "tap A//B",
                "run.script:1: object path 'A//B': a name between '/' is empty"},
        BadCase{"DragTooFewArguments", "drag 1 2 3",
                "run.script:1: 'drag' takes 4 or 5 arguments (X1 Y1 X2 Y2 [SECONDS]), got 3"},
        BadCase{"BackWithArgument", "back now", "run.script:1: 'back' takes 0 arguments, got 1"},
        BadCase{"ScreenshotWithoutFile", "screenshot",
                "run.script:1: 'screenshot' takes 1 argument (FILE), got 0"},
        BadCase{"ScreenshotTwoFiles", "screenshot a b",
                "run.script:1: 'screenshot' takes 1 argument (FILE), got 2"},
        BadCase{"KeyWithoutName", "key", "run.script:1: 'key' takes 1 argument (NAME), got 0"},
        BadCase{"WaitAlone", "wait",
                "run.script:1: 'wait' takes 'frames N', 'seconds S' or 'visible PATH [S]'"},
        BadCase{"WaitWithoutUnit", "wait 5",
                "run.script:1: 'wait' takes 'frames N', 'seconds S' or 'visible PATH [S]'"},
        BadCase{"WaitFramesWithoutCount", "wait frames",
                "run.script:1: 'wait' takes 'frames N', 'seconds S' or 'visible PATH [S]'"},
        BadCase{"WaitFramesTwoCounts", "wait frames 1 2",
                "run.script:1: 'wait' takes 'frames N', 'seconds S' or 'visible PATH [S]'"},
        BadCase{"WaitVisibleWithoutPath", "wait visible",
                "run.script:1: 'wait' takes 'frames N', 'seconds S' or 'visible PATH [S]'"},
        BadCase{"FractionalFrames", "wait frames 1.5",
                "run.script:1: frame count '1.5' is not a whole number"},
        BadCase{"NegativeFrames", "wait frames -2",
                "run.script:1: frame count must not be negative, got -2"},
        BadCase{"TooManyFrames", "wait frames 2147483647",
                "run.script:1: frame count must be at most 36000, got 2147483647"},
        BadCase{"FramesBeyondAnyInteger", "wait frames 99999999999999999999999",
                "run.script:1: frame count must be at most 36000, got 99999999999999999999999"},
        BadCase{"NegativeSeconds", "wait seconds -0.5",
                "run.script:1: S must not be negative, got -0.5"},
        BadCase{"TooManySeconds", "wait seconds 1e300",
                "run.script:1: S must be at most 600, got 1e300"},
        BadCase{"SecondsBeyondDouble", "wait seconds 1e400",
                "run.script:1: S must be at most 600, got 1e400"},
        BadCase{"WordForSeconds", "wait seconds soon", "run.script:1: S 'soon' is not a number"},
        BadCase{"NotANumberSeconds", "wait seconds nan", "run.script:1: S 'nan' is not a number"},
        BadCase{"WaitVisibleTooLong", "wait visible A 601",
                "run.script:1: S must be at most 600, got 601"},
        BadCase{"BadCoordinate", "tap 1x 2", "run.script:1: X '1x' is not a number"},
        BadCase{"NegativeCoordinate", "tap 1 -2", "run.script:1: Y must not be negative, got -2"},
        BadCase{"HugeCoordinate", "tap 1 1e7", "run.script:1: Y must be at most 100000, got 1e7"},
        BadCase{"NegativeDragDuration", "drag 1 2 3 4 -1",
                "run.script:1: SECONDS must not be negative, got -1"},
        BadCase{"DragDurationBeyondFloat", "drag 1 1 2 2 1e39",
                "run.script:1: SECONDS must be at most 600, got 1e39"},
        BadCase{"ExpectAlone", "expect",
                "run.script:1: 'expect' takes 'visible PATH', 'hidden PATH', 'touchable PATH', "
                "'untouchable PATH', 'focused PATH', 'text PATH TEXT' or 'QUERY VALUE'"},
        BadCase{"ExpectFocusedWithoutPath", "expect focused",
                "run.script:1: 'expect' takes 2 arguments (focused PATH), got 1"},
        BadCase{"ExpectUntouchableTwoPaths", "expect untouchable A B",
                "run.script:1: 'expect' takes 2 arguments (untouchable PATH), got 3"},
        BadCase{"ExpectVisibleWithoutPath", "expect visible",
                "run.script:1: 'expect' takes 2 arguments (visible PATH), got 1"},
        BadCase{"ExpectTextWithoutText", "expect text A/B",
                "run.script:1: 'expect' takes 3 arguments (text PATH TEXT), got 2"},
        BadCase{"ExpectTextUnquotedWords", "expect text A/B Try again",
                "run.script:1: 'expect' takes 3 arguments (text PATH TEXT), got 4"},
        BadCase{"UnclosedQuote", "expect text A/B \"Try again",
                "run.script:1: a quoted word is not closed"},
        BadCase{"QuoteRunsIntoWord", "expect text A/B \"Try\"again",
                "run.script:1: a quoted word must end before the next word"}),
    testsupport::ByName());

TEST(ScriptParserTest, CutsLongValuesInMessages) {
    // Digits only, so the value is refused for being over 600 seconds and the message has to quote
    // it.
    const std::string digits(200000, '7');
    try {
        ScriptParser::Parse("wait seconds " + digits, "run.script");
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        const std::string message = error.what();
        // The limit covers the whole message, with source name and line, not just the shortened
        // value.
        EXPECT_LT(message.size(), 200u) << message;
        // The mark after the cut gives the full length of the value, so the reader can tell how
        // much was left out.
        EXPECT_NE(message.find("… (200000 bytes)"), std::string::npos) << message;
    }
}

TEST(ScriptParserTest, CutsLongValuesBetweenCharacters) {
    // 119 ASCII bytes, then a three-byte character across the cut.
    const std::string value = std::string(119, 'a') + "…" + std::string(10, 'b');
    // The value has 119 + 3 + 10 = 132 bytes. Cutting inside the three-byte character would leave
    // broken UTF-8, so that character is dropped whole and 119 bytes remain. The "…" in the result
    // is the mark of the cut, not the one from the value.
    EXPECT_EQ(ScriptParser::Shown(value), std::string(119, 'a') + "… (132 bytes)");
    // A value under the limit comes back unchanged, without a mark or a length.
    EXPECT_EQ(ScriptParser::Shown("short"), "short");
}

// Gives each test a new folder of its own, so tests running at the same time do not meet in one
// file.
class ScriptParserFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp needs the six X at the end and overwrites them in place, so the pattern has to
        // be a writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "script-test-XXXXXX").string();
        // The returned pointer refers to the local pattern; the path copies its text, so it stays
        // valid after SetUp returns.
        _folder = mkdtemp(pattern.data());
    }
    // Removes the folder together with the files the test wrote into it.
    void TearDown() override { fs::remove_all(_folder); }

    fs::path _folder;
};

TEST_F(ScriptParserFileTest, ErrorsNameTheFile) {
    fs::path file = _folder / "flow.script";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the parser opens the file.
    std::ofstream(file) << "wait frames 1\nwait seconds x\n";
    try {
        ScriptParser::ParseFile(file);
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), file.string() + ":2: S 'x' is not a number");
    }
}

TEST_F(ScriptParserFileTest, UnreadableFileIsAScriptError) {
    // The second path is the folder itself: it exists but has no text to read, so checking for
    // existence alone would not be enough.
    for (const fs::path& path : {_folder / "missing.script", _folder}) {
        try {
            ScriptParser::ParseFile(path);
            FAIL() << "no error for " << path;
        } catch (const ScriptError& error) {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            // The rest of the message is left open because the reason differs between the two
            // paths.
            EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": cannot read", 0), 0u)
                << error.what();
        }
    }
}

TEST_F(ScriptParserFileTest, ReadsAGoodFile) {
    fs::path file = _folder / "flow.script";
    std::ofstream(file) << "tap 540 960\nscreenshot shot.png\nquit\n";
    Script script = ScriptParser::ParseFile(file);
    // The source name is the path as given, so Location and later failures lead back to the file.
    EXPECT_EQ(script.sourceName, file.string());
    EXPECT_EQ(script.steps.size(), 3u);
}

}  // namespace
}  // namespace engine
