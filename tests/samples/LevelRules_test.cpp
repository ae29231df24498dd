// The sample levels' own rules: game over, falling, checkpoints and the flag.

#include <gtest/gtest.h>

#include "engine/core/FrameDemand.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "samples/interaction/RespawnManager1.h"
#include "samples/level/CheckpointMarker.h"
#include "samples/level/FallCatcher.h"
#include "samples/level/LevelGoal.h"
#include "samples/level/LevelRules.h"
#include "samples/managers/GameManager1.h"
#include "samples/managers/GameManager3.h"
#include "samples/managers/LevelCompleteUI1.h"
#include "samples/player/PlayerCoins1.h"
#include "samples/player/PlayerController1.h"
#include "samples/player/PlayerHealth1.h"
#include "samples/save/SaveManager2.h"
#include "tests/samples/SampleScene.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector2;

// Fixture for the rules that join several sample components into a level. The tests wire them
// together through pointers and then check the effect at the far end, such as a player's position
// or a saved level.
class LevelRulesTest : public testing::SampleScene {
protected:
    // A bare object can stand in for a panel, as the tests look at nothing but whether it is
    // active.
    GameObject& Panel(const char* name) { return scene.CreateObject(name); }
};

TEST_F(LevelRulesTest, TheGameIsOverOnceTheHealthIsGone) {
    auto* manager = scene.CreateObject("game").AddComponent<GameManager1>();
    GameObject& player = AddPlayer({0.0f, 0.0f});
    auto* health = player.AddComponent<PlayerHealth1>();
    auto* controller = player.AddComponent<PlayerController1>();
    GameObject& over = Panel("over");
    GameObject& paused = Panel("paused");
    auto* rules = scene.CreateObject("rules").AddComponent<LevelRules>();
    rules->playerHealth = health;
    rules->gameOverPanel = &over;
    rules->pauseBanner = &paused;
    // The first frame is when the rules hide both panels, so their pointers must be set by then.
    Frames(1);
    EXPECT_FALSE(over.ActiveSelf());
    EXPECT_FALSE(paused.ActiveSelf());
    EXPECT_TRUE(engine::FrameDemand::Take()) << "a running level keeps a resting window going";
    // Damage equal to the full health brings it to 0. The rules notice this in the next frame and
    // pass it on to the game manager, the panel and the player's controller.
    health->TakeDamage(100);
    Frames(1);
    EXPECT_TRUE(manager->IsGameOver());
    EXPECT_TRUE(over.ActiveSelf());
    EXPECT_FALSE(controller->Enabled()) << "the player no longer runs";
    engine::Time::SetTimeScale(0.0f);
    // Taking the demand also clears it. This call throws away what the earlier frame asked for, so
    // that the check below speaks of the paused frame alone.
    engine::FrameDemand::Take();
    Frames(1);
    EXPECT_FALSE(paused.ActiveSelf()) << "no pause banner over the game-over panel";
    EXPECT_FALSE(engine::FrameDemand::Take()) << "a paused level lets the window rest";
}

// The checkpoint and the respawn manager share one point object. Touching the checkpoint moves
// that point, and the next fall reads it, so neither component needs to know the other.
TEST_F(LevelRulesTest, FallingAndCheckpointsSendThePlayerBack) {
    GameObject& point = scene.CreateObject("respawn-point");
    auto* respawn = scene.CreateObject("respawn").AddComponent<RespawnManager1>();
    respawn->respawnPoint = &point;
    GameObject& checkpoint = Add("checkpoint", {10.0f, 0.0f}, "Untagged", true);
    auto* marker = checkpoint.AddComponent<CheckpointMarker>();
    marker->respawnPoint = &point;
    // This lies 0.5 above the checkpoint's own position, so the final check can tell a return to
    // comeBackAt from a return to the checkpoint object.
    marker->comeBackAt = {10.0f, 0.5f};
    GameObject& pit = Add("pit", {0.0f, -20.0f}, "Untagged", true);
    pit.AddComponent<FallCatcher>()->respawnManager = respawn;
    GameObject& player = AddPlayer({0.0f, 0.0f});
    MoveOnto(player, pit);
    // Before a checkpoint is touched, the point is still at the origin. Being sent there also
    // takes the player out of the pit, so the second fall is a new touch.
    EXPECT_EQ(player.Transform().Position(), Vector2(0.0f, 0.0f));
    MoveOnto(player, checkpoint);
    MoveOnto(player, pit);
    EXPECT_EQ(player.Transform().Position(), Vector2(10.0f, 0.5f));
}

// The flag sets off a chain: it shows the complete panel, which stops time, fills in the summary
// and lets GameManager3 count the level up from 1 to 2 and save it.
TEST_F(LevelRulesTest, TheFlagCompletesTheLevelOnceAndSavesTheProgress) {
    scene.CreateObject("progress").AddComponent<GameManager3>();
    GameObject& panel = Panel("complete");
    auto* ui = scene.CreateObject("ui").AddComponent<LevelCompleteUI1>();
    ui->panel = &panel;
    auto* summary = scene.CreateObject("summary").AddComponent<engine::Text>();
    GameObject& flag = Add("flag", {0.0f, 0.0f}, "Untagged", true);
    auto* goal = flag.AddComponent<LevelGoal>();
    goal->completeUi = ui;
    goal->summary = summary;
    GameObject& player = AddPlayer({5.0f, 0.0f});
    // The coins are earned before the flag is touched because the summary is written at that
    // moment. Nothing scores in this test, hence the 0 beside them.
    player.AddComponent<PlayerCoins1>()->AddCoins(30);
    Frames(1);
    MoveOnto(player, flag);
    EXPECT_TRUE(goal->IsReached());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(summary->GetText(), "Coins 30   ·   Score 0");
    // The result is tested before it is dereferenced, since loading gives nothing when there is no
    // save.
    ASSERT_TRUE(SaveManager2::LoadGame());
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, 2);
    EXPECT_FALSE(Logged("Game saved successfully!")) << "no SaveLoadManager1 here";
}

}  // namespace
}  // namespace samples
