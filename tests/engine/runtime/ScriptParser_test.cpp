#include "engine/runtime/ScriptParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct GoodCase {
    const char* text;
    std::vector<ScriptStep> steps;
};

class ScriptParserGoodTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ScriptParserGoodTest, ReadsTheSteps) {
    EXPECT_EQ(ScriptParser::Parse(GetParam().text, "run.script").steps, GetParam().steps)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    ScriptParser, ScriptParserGoodTest,
    ::testing::Values(GoodCase{"wait frames 3", {WaitFramesStep{3}}},
                      GoodCase{"wait frames 0", {WaitFramesStep{0}}},
                      GoodCase{"wait seconds 1.5", {WaitSecondsStep{1.5}}},
                      GoodCase{"tap 540 960", {TapStep{{540, 960}}}},
                      GoodCase{"tap 10.5 0", {TapStep{{10.5f, 0}}}},
                      GoodCase{"drag 500 1500 500 300", {DragStep{{500, 1500}, {500, 300}, 0.3f}}},
                      GoodCase{"drag 1 2 3 4 1.25", {DragStep{{1, 2}, {3, 4}, 1.25f}}},
                      GoodCase{"back", {BackStep{}}},
                      GoodCase{"screenshot out/list.png", {ScreenshotStep{"out/list.png"}}},
                      GoodCase{"key escape", {KeyStep{"escape"}}}, GoodCase{"quit", {QuitStep{}}},
                      GoodCase{"\t tap   1\t2  \r", {TapStep{{1, 2}}}},
                      GoodCase{"tap 1 2 # the first card", {TapStep{{1, 2}}}},
                      GoodCase{"# only a comment\n\n   \n", {}}, GoodCase{"", {}}));

TEST(ScriptParserTest, KeepsTheLineOfEveryStep) {
    Script script = ScriptParser::Parse("# start\nwait frames 2\r\n\ntap 5 6\nquit", "flow.txt");
    EXPECT_EQ(script.sourceName, "flow.txt");
    EXPECT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.lines, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(script.Location(1), "flow.txt:4");
}

struct BadCase {
    const char* text;
    const char* message;
};

class ScriptParserBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScriptParserBadTest, NamesTheLineAndTheProblem) {
    try {
        ScriptParser::Parse(GetParam().text, "run.script");
        FAIL() << "no error for: " << GetParam().text;
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScriptParser, ScriptParserBadTest,
    ::testing::Values(
        BadCase{"tapp 1 2",
                "run.script:1: unknown step 'tapp' (steps are wait, tap, drag, back, screenshot, "
                "key, quit)"},
        BadCase{"quit\n\nTap 1 2",
                "run.script:3: unknown step 'Tap' (steps are wait, tap, drag, "
                "back, screenshot, key, quit)"},
        BadCase{"tap 1", "run.script:1: 'tap' takes 2 arguments (X Y), got 1"},
        BadCase{"tap 1 2 3", "run.script:1: 'tap' takes 2 arguments (X Y), got 3"},
        BadCase{"drag 1 2 3",
                "run.script:1: 'drag' takes 4 or 5 arguments (X1 Y1 X2 Y2 [SECONDS]), got 3"},
        BadCase{"back now", "run.script:1: 'back' takes 0 arguments, got 1"},
        BadCase{"screenshot", "run.script:1: 'screenshot' takes 1 argument (FILE), got 0"},
        BadCase{"screenshot a b", "run.script:1: 'screenshot' takes 1 argument (FILE), got 2"},
        BadCase{"key", "run.script:1: 'key' takes 1 argument (NAME), got 0"},
        BadCase{"wait", "run.script:1: 'wait' takes 'frames N' or 'seconds S'"},
        BadCase{"wait 5", "run.script:1: 'wait' takes 'frames N' or 'seconds S'"},
        BadCase{"wait frames", "run.script:1: 'wait' takes 'frames N' or 'seconds S'"},
        BadCase{"wait frames 1 2", "run.script:1: 'wait' takes 'frames N' or 'seconds S'"},
        BadCase{"wait frames 1.5", "run.script:1: frame count '1.5' is not a whole number"},
        BadCase{"wait frames -2", "run.script:1: frame count must not be negative, got -2"},
        BadCase{"wait seconds -0.5", "run.script:1: S must not be negative, got -0.5"},
        BadCase{"wait seconds soon", "run.script:1: S 'soon' is not a number"},
        BadCase{"wait seconds nan", "run.script:1: S 'nan' is not a number"},
        BadCase{"tap 1x 2", "run.script:1: X '1x' is not a number"},
        BadCase{"tap 1 -2", "run.script:1: Y must not be negative, got -2"},
        BadCase{"drag 1 2 3 4 -1", "run.script:1: SECONDS must not be negative, got -1"}));

class ScriptParserFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "script-test-XXXXXX").string();
        _folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path _folder;
};

TEST_F(ScriptParserFileTest, ErrorsNameTheFile) {
    fs::path file = _folder / "flow.script";
    std::ofstream(file) << "wait frames 1\nwait seconds x\n";
    try {
        ScriptParser::ParseFile(file);
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), file.string() + ":2: S 'x' is not a number");
    }
}

TEST_F(ScriptParserFileTest, UnreadableFileIsAScriptError) {
    for (const fs::path& path : {_folder / "missing.script", _folder}) {
        try {
            ScriptParser::ParseFile(path);
            FAIL() << "no error for " << path;
        } catch (const ScriptError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": cannot read", 0), 0u)
                << error.what();
        }
    }
}

TEST_F(ScriptParserFileTest, ReadsAGoodFile) {
    fs::path file = _folder / "flow.script";
    std::ofstream(file) << "tap 540 960\nscreenshot shot.png\nquit\n";
    Script script = ScriptParser::ParseFile(file);
    EXPECT_EQ(script.sourceName, file.string());
    EXPECT_EQ(script.steps.size(), 3u);
}

}  // namespace
}  // namespace engine
