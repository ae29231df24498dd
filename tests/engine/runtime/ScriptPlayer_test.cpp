#include "engine/runtime/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/runtime/ScriptParser.h"

namespace engine {
namespace {

constexpr float Step = 1.0f / 60.0f;

struct Recorder {
    std::vector<std::filesystem::path> shots;
    ScriptPlayer Play(const char* text) {
        Input::Reset();
        return ScriptPlayer(ScriptParser::Parse(text, "test.script"), 1000.0f,
                            [this](const std::filesystem::path& file) { shots.push_back(file); });
    }
};

void RunFrame(ScriptPlayer& player) {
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
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100.0f, 800.0f}));
    player.EndFrame();
    Input::BeginFrame();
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
    RunFrame(player);
    EXPECT_TRUE(Input::IsPointerHeld());
    RunFrame(player);
    RunFrame(player);
    RunFrame(player);
    EXPECT_NEAR(Input::PointerPosition().x, 3 * Step / 0.1f * 600.0f, 1e-2f);
    bool released = false;
    for (int i = 0; i < 10 && !released; ++i) {
        RunFrame(player);
        released = Input::PointerReleasedThisFrame();
    }
    EXPECT_TRUE(released);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{600.0f, 500.0f}));
}

TEST(ScriptPlayerTest, WaitsScreenshotsAndQuitRunInOrder) {
    Recorder recorder;
    ScriptPlayer player = recorder.Play("wait frames 3\nscreenshot a.png\nback\nquit\n");
    for (int i = 0; i < 3; ++i) {
        RunFrame(player);
        EXPECT_TRUE(recorder.shots.empty()) << "frame " << i;
    }
    RunFrame(player);
    ASSERT_EQ(recorder.shots.size(), 1u);
    EXPECT_EQ(recorder.shots[0], "a.png");
    Input::BeginFrame();
    player.BeginFrame(Step);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    player.EndFrame();
    RunFrame(player);
    EXPECT_TRUE(player.QuitRequested());
}

TEST(ScriptPlayerTest, UnknownKeyNameIsRefusedWithItsLine) {
    Recorder recorder;
    try {
        recorder.Play("wait frames 1\nkey hyperspace\n");
        FAIL() << "expected a ScriptError";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "test.script:2: unknown key 'hyperspace'");
    }
}

}  // namespace
}  // namespace engine
