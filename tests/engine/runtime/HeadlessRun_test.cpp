/*
 * Runs the whole application without a window and judges it from outside: by exit code, screenshot
 * files and what it prints to stderr. Each test gets a folder of its own for data, scripts and
 * pictures, fills in ApplicationOptions and passes Run a function that builds the scene. A run
 * ends after a set number of frames or when its script quits. It returns 0 on success and 1 when a
 * script, a screenshot or anything logged as an error went wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        _folder = std::filesystem::temp_directory_path() /
                  ("headless-run-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a run that was killed is cleared
        // first.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    ApplicationOptions Options() const {
        ApplicationOptions options;
        options.mode = RunMode::Headless;
        // Inside the test's folder, so runs do not share saved data and TearDown removes it.
        options.dataDir = _folder / "data";
        options.screenWidth = 200;
        options.screenHeight = 400;
        options.renderScale = 1.0f;
        return options;
    }

    std::filesystem::path _folder;
};

// A red square in the top-left quarter of a white screen.
void BuildRedSquare(Application& app) {
    app.SetClearColor(Color::White());
    GameObject& root = app.GetScene().CreateObject("Root");
    root.AddComponent<Canvas>();
    GameObject& square = app.GetScene().CreateObject("Square", &root);
    // Anchors and pivot all sit at (0, 1), the top-left corner as y points up here. With both
    // anchors on one point, the size delta below is the size itself.
    square.Transform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    square.Transform().SetPivot({0.0f, 1.0f});
    square.Transform().SetSizeDelta({100.0f, 100.0f});
    square.AddComponent<Image>()->SetColor(Color(1.0f, 0.0f, 0.0f));
}

TEST_F(HeadlessRunTest, ScreenshotShowsTheSceneWithUiYUpFlippedOnce) {
    ApplicationOptions options = Options();
    // No script is given, so this count is what ends the run.
    options.frames = 2;
    options.screenshot = _folder / "shot.png";
    Application app(options);
    ASSERT_EQ(app.Run(BuildRedSquare), 0);

    const auto picture = ImageDecoder::LoadFile(_folder / "shot.png");
    ASSERT_EQ(picture->Width(), 200);
    ASSERT_EQ(picture->Height(), 400);
    auto pixel = [&](int x, int y) {
        // Four bytes a pixel, rows from the top: (50, 50) starts at byte (50 * 200 + 50) * 4 =
        // 40200.
        const std::uint8_t* p = &picture->Pixels()[(y * picture->Width() + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(50, 50), (std::array<int, 3>{255, 0, 0}));       // inside, near the top
    EXPECT_EQ(pixel(150, 50), (std::array<int, 3>{255, 255, 255}));  // right of it
    // With the flip missing or done twice the square would cover rows 300 to 399 and this pixel
    // would be red.
    EXPECT_EQ(pixel(50, 350), (std::array<int, 3>{255, 255, 255}));  // bottom of the screen
}

TEST_F(HeadlessRunTest, ScriptedRunTakesItsScreenshotsAndQuits) {
    const auto script = _folder / "run.script";
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the application reads it.
    std::ofstream(script) << "wait frames 2\nscreenshot " << (_folder / "a.png").string()
                          << "\ntap 10 10\nquit\n";
    ApplicationOptions options = Options();
    options.script = script;
    Application app(options);
    EXPECT_EQ(app.Run(BuildRedSquare), 0);
    EXPECT_TRUE(std::filesystem::exists(_folder / "a.png"));
}

TEST_F(HeadlessRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // Every write to /dev/full fails as if the disk were full. The link takes the temporary name
    // the screenshot is written under, so opening works and writing fails.
    std::filesystem::create_symlink("/dev/full", _folder / "shot.png.tmp");
    ApplicationOptions options = Options();
    options.frames = 2;
    options.screenshot = _folder / "shot.png";
    Application app(options);
    EXPECT_EQ(app.Run(BuildRedSquare), 1);
    // The final name must not appear after a failed write, or a broken picture could pass for a
    // finished one.
    EXPECT_FALSE(std::filesystem::exists(_folder / "shot.png"));
}

TEST_F(HeadlessRunTest, BadScriptStopsTheRunBeforeAnyFrame) {
    const auto script = _folder / "bad.script";
    // The fault is in the second line, one number too many for a tap. The first line is valid, so
    // a script checked only as it runs would already have built the scene.
    std::ofstream(script) << "wait frames 1\ntap 10 20 30\n";
    ApplicationOptions options = Options();
    options.script = script;
    Application app(options);
    bool built = false;
    EXPECT_EQ(app.Run([&](Application&) { built = true; }), 1);
    EXPECT_FALSE(built);
}

// Runs a scripted headless run of the red square; returns the exit code and what it printed.
struct ScriptedRun {
    int exitCode = 0;
    std::string printed;
};

class ScriptedRunTest : public HeadlessRunTest {
protected:
    // Can be called several times in a test: the script file is overwritten, and each call ends
    // its own capture of stderr. The capture starts once the application exists, so output from
    // its constructor is not included.
    ScriptedRun Run(const std::string& script, const Application::SceneBuilder& extra = {}) {
        const auto file = _folder / "run.script";
        std::ofstream(file) << script;
        ApplicationOptions options = Options();
        options.script = file;
        Application app(options);
        ::testing::internal::CaptureStderr();
        const int exitCode = app.Run([&](Application& running) {
            BuildRedSquare(running);
            // Calling an empty std::function throws, so the default argument has to be skipped.
            if (extra) {
                extra(running);
            }
        });
        // Taking the text also ends the capture, which must happen before another one can start.
        return {exitCode, ::testing::internal::GetCapturedStderr()};
    }
};

TEST_F(ScriptedRunTest, BrokenExpectationFailsWithItsFileAndLine) {
    const ScriptedRun run =
        Run("wait frames 1\nexpect visible Root/Square\nexpect hidden Root/Square\nquit\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.printed, (_folder / "run.script").string() +
                               ":3: expected Root/Square hidden, found it visible\n");
}

TEST_F(ScriptedRunTest, ProgramQueriesAnswerExpectations) {
    const auto addQuery = [](Application& app) {
        // Registers the name a script can use after "expect" and the function that supplies the
        // current answer.
        app.AddScriptQuery("colour", [] { return std::string("red"); });
    };
    EXPECT_EQ(Run("expect colour red\nquit\n", addQuery).exitCode, 0);
    const ScriptedRun wrong = Run("expect colour blue\nquit\n", addQuery);
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.printed.find(":1: expected colour \"blue\", found \"red\""), std::string::npos)
        << wrong.printed;
    // No query of that name was added, which must fail with a message of its own and not as a
    // wrong answer.
    const ScriptedRun unknown = Run("expect size big\nquit\n", addQuery);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.printed.find(":1: nothing to expect called 'size'"), std::string::npos)
        << unknown.printed;
}

class ThrowsInUpdate : public Component {
protected:
    void Update() override {
        // Equality rather than "at least" makes it throw once however many frames follow, which
        // the count of 1 error relies on.
        if (++_frames == 2) {
            throw std::runtime_error("the page broke");
        }
    }

private:
    int _frames = 0;
};

TEST_F(ScriptedRunTest, RunFailsWhenAHookThrew) {
    // The script itself has nothing to fail on, so the exit code can only come from the logged
    // exception.
    const ScriptedRun run = Run("wait frames 5\nquit\n", [](Application& app) {
        app.GetScene().CreateObject("Broken").AddComponent<ThrowsInUpdate>();
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.printed.find("error: the run logged 1 error:\n  [exception] the page broke"),
              std::string::npos)
        << run.printed;
}

TEST_F(ScriptedRunTest, RunFailsWhenAnErrorWasLoggedOnAnyThread) {
    const ScriptedRun run = Run("wait frames 2\nquit\n", [](Application&) {
        // Joining makes sure the error is logged before the scene is finished, so the result does
        // not depend on timing.
        std::thread([] { Log::Error("decoding failed"); }).join();
        Log::Warning("only a warning");
    });
    EXPECT_EQ(run.exitCode, 1);
    // The warning is not counted.
    EXPECT_NE(run.printed.find("error: the run logged 1 error:\n  [error] decoding failed\n"),
              std::string::npos)
        << run.printed;
}

TEST_F(ScriptedRunTest, ManyErrorsAreCountedAndTheFirstListed) {
    const ScriptedRun run = Run("wait frames 2\nquit\n", [](Application&) {
        for (int i = 1; i <= 25; ++i) {
            Log::Error("failure " + std::to_string(i));
        }
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.printed.find("error: the run logged 25 errors:\n  [error] failure 1\n"),
              std::string::npos)
        << run.printed;
    // The list stops at 20 entries, and the rest is a number: 25 - 20 = 5.
    EXPECT_NE(run.printed.find("  [error] failure 20\n  … and 5 more\n"), std::string::npos)
        << run.printed;
}

TEST_F(ScriptedRunTest, CleanRunSucceeds) {
    // The counterpart of the failing runs: a warning alone must leave the exit code at 0.
    const ScriptedRun run =
        Run("wait frames 2\nquit\n", [](Application&) { Log::Warning("only a warning"); });
    EXPECT_EQ(run.exitCode, 0) << run.printed;
}

}  // namespace
}  // namespace engine
