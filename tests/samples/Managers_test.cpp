// Game, level, time and score managers, the level loader and the single-instance rule.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "samples/managers/CollectibleManager1.h"
#include "samples/managers/GameManager1.h"
#include "samples/managers/GameManager2.h"
#include "samples/managers/GameManager3.h"
#include "samples/managers/GameManager4.h"
#include "samples/managers/GameManager5.h"
#include "samples/managers/HealthBar1.h"
#include "samples/managers/LevelCompleteUI1.h"
#include "samples/managers/LevelManager1.h"
#include "samples/managers/LevelManager2.h"
#include "samples/managers/MainMenu1.h"
#include "samples/managers/ScoreManager1.h"
#include "samples/managers/TimeManager1.h"
#include "samples/managers/UIManager1.h"
#include "samples/save/SaveManager2.h"
#include "samples/world/SceneLoader.h"
#include "tests/samples/SampleScene.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Time;

// A game of three levels ("menu", "1", "2") whose builders each make one marker object.
class ManagersTest : public testing::SampleScene {
protected:
    // The indices follow the order of the list: "menu" is 0, "1" is 1 and "2" is 2, so names and
    // indices agree for the two levels. Each builder also notes its name in built, which lets
    // tests check the order and number of loads.
    void SetUp() override {
        SampleScene::SetUp();
        loader = scene.CreateObject("loader").AddComponent<SceneLoader>();
        for (const char* name : {"menu", "1", "2"}) {
            // The name is captured by value because the builder runs long after the loop variable
            // is gone. The pointer stays valid, as it points to a string literal.
            loader->levels.push_back({name, [this, name](engine::Scene& into) {
                                          into.CreateObject(std::string("level-") + name);
                                          built.push_back(name);
                                      }});
        }
        // Quitting only raises a counter, so the test program keeps running.
        loader->quit = [this] { ++quits; };
    }
    // The key is held for exactly one frame. A load requested by that key press may need a further
    // frame, which the caller has to run.
    void PressKey(Key key) {
        Input::PressKey(key);
        Frames(1);
        Input::ReleaseKey(key);
    }
    // A destroyed object can still be found until it is removed, so a marker counts only if it is
    // not marked as destroyed.
    bool IsOn(const char* level) const {
        const GameObject* found = scene.Find(std::string("level-") + level);
        return found && !found->IsDestroyed();
    }

    SceneLoader* loader = nullptr;
    std::vector<std::string> built;
    int quits = 0;
};

// LoadLevel just records the request, and the next frame swaps the contents. Only the child is
// registered as kept, not its parent, so it must be detached to outlive the load. The loader
// itself survives too, as the later loads go through it.
TEST_F(ManagersTest, LoadingReplacesEverythingButTheKeptObjects) {
    GameObject& kept = scene.CreateObject("kept");
    GameObject& child = scene.CreateObject("kept-child", &kept);
    loader->KeepOnLoad(child);
    scene.CreateObject("level-stuff");
    loader->LoadLevel(1);
    EXPECT_TRUE(loader->IsLoadPending());
    Frames(1);
    EXPECT_EQ(built, std::vector<std::string>{"1"});
    EXPECT_EQ(loader->ActiveName(), "1");
    EXPECT_TRUE(IsOn("1"));
    EXPECT_EQ(scene.Find("level-stuff"), nullptr);
    EXPECT_EQ(child.Parent(), nullptr) << "a kept object moves to the top";
    EXPECT_FALSE(child.IsDestroyed());
    loader->LoadLevel("2");
    Frames(1);
    EXPECT_TRUE(IsOn("2"));
    EXPECT_FALSE(IsOn("1"));
    loader->ReloadLevel();
    Frames(1);
    // The extra brackets are needed because the macro would otherwise split the braced list at its
    // commas.
    EXPECT_EQ(built, (std::vector<std::string>{"1", "2", "2"}));
}

TEST_F(ManagersTest, UnknownLevelsAreRefused) {
    // Valid indices run from 0 to 2, so 3 is the first one past the end and -1 is just before the
    // start. A refused call must leave no load pending.
    loader->LoadLevel(3);
    loader->LoadLevel(-1);
    loader->LoadLevel("bonus");
    EXPECT_FALSE(loader->IsLoadPending());
    EXPECT_TRUE(Logged("no level 3 to load (the game has 3)"));
    EXPECT_TRUE(Logged("no level named 'bonus' to load"));
}

TEST_F(ManagersTest, ALaterInstanceOfASingleManagerRemovesItself) {
    auto* first = scene.CreateObject("first").AddComponent<GameManager2>();
    GameObject& second = scene.CreateObject("second");
    second.AddComponent<GameManager2>();
    // No frame has run, so the second manager's whole object is marked as destroyed while the
    // component is being added. Code that adds such a manager should not count on keeping the
    // object.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(GameManager2::Instance(scene), first);
}

// The manager has to outlive each load while the markers are replaced. Its score lasts until the
// restart after a game over, which sets both the score and the flag back.
TEST_F(ManagersTest, TheScoreKeeperSurvivesLoadsAndRestartsAfterGameOver) {
    auto* manager = scene.CreateObject("game").AddComponent<GameManager1>();
    loader->LoadLevel(1);
    Frames(1);
    manager->AddScore(5);
    manager->AddScore(7);
    EXPECT_TRUE(Logged("Score: 12"));
    PressKey(Key::R);
    EXPECT_EQ(built.size(), 1u) << "R does nothing before game over";
    manager->GameOver();
    EXPECT_TRUE(Logged("Game Over!"));
    PressKey(Key::R);
    // PressKey already ran the frame in which the key was seen; this one gives the requested load
    // time to take place.
    Frames(1);
    EXPECT_EQ(built, (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(manager->Score(), 0);
    EXPECT_FALSE(manager->IsGameOver());
    EXPECT_EQ(GameManager1::Instance(scene), manager) << "kept across the load";
    // The steps go from index 1 to 2 and then wrap round to 0, the menu. Each request needs its
    // own frame, since the next level is worked out from the one that is active.
    manager->LoadNextLevel();
    Frames(1);
    manager->LoadNextLevel();
    Frames(1);
    EXPECT_EQ(built.back(), "menu") << "after the last level, the first";
}

TEST_F(ManagersTest, EscapePausesAndGameOverStopsTime) {
    auto* manager = scene.CreateObject("game").AddComponent<GameManager2>();
    PressKey(Key::Back);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Frames still run and keys are still read at a time scale of 0, or the pause could never be
    // ended by a second press.
    PressKey(Key::Back);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    manager->GameOver();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    manager->LoadLevel("2");
    Frames(1);
    EXPECT_TRUE(IsOn("2"));
}

// The level starts at 1 without a save, completion raises it to 2 and writes it at once.
TEST_F(ManagersTest, TheLevelReachedComesFromTheSaveAndIsSavedOnCompletion) {
    auto* fresh = scene.CreateObject("progress").AddComponent<GameManager3>();
    Frames(1);
    EXPECT_EQ(fresh->currentLevel, 1) << "no save yet";
    fresh->LevelCompleted();
    EXPECT_EQ(fresh->currentLevel, 2);
    ASSERT_TRUE(SaveManager2::LoadGame());
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, 2);
    // The first manager is gone before the second is made, so the 2 read below can only have come
    // from the save. The save is read in the new manager's first frame, which is why a frame runs
    // before the check.
    scene.Destroy(fresh->Object());
    Frames(1);
    auto* later = scene.CreateObject("progress").AddComponent<GameManager3>();
    Frames(1);
    EXPECT_EQ(later->currentLevel, 2);
}

TEST_F(ManagersTest, TheLevelReachedStopsAtTheLargestNumberASaveHolds) {
    // A save holds any 32-bit level, also one written by another program.
    SaveManager2::SaveGame({std::numeric_limits<std::int32_t>::max()});
    auto* progress = scene.CreateObject("progress").AddComponent<GameManager3>();
    Frames(1);
    // The level already is 2147483647, and adding 1 would overflow a 32-bit integer. It has to
    // stay where it is, both in the manager and in the save.
    progress->LevelCompleted();
    EXPECT_EQ(progress->currentLevel, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, std::numeric_limits<std::int32_t>::max());
}

// Loading, restarting and quitting all go through the scene's loader. The director is not
// registered as kept by this test and still survives two loads, so it sees to that itself.
TEST_F(ManagersTest, TheLevelDirectorsLoadByIndexRestartAndQuit) {
    auto* director = scene.CreateObject("director").AddComponent<GameManager4>();
    director->LoadLevel(2);
    Frames(1);
    EXPECT_EQ(director->currentLevel, 2);
    EXPECT_TRUE(IsOn("2"));
    director->RestartLevel();
    Frames(1);
    EXPECT_EQ(built, (std::vector<std::string>{"2", "2"}));
    EXPECT_FALSE(director->IsDestroyed());
    director->SetRespawnPoint({3.0f, 4.0f});
    EXPECT_EQ(director->respawnPoint, engine::Vector2(3.0f, 4.0f));
    // The request reaches the quit callback that the fixture gave the loader, so it shows up as a
    // count of 1.
    director->QuitGame();
    EXPECT_EQ(quits, 1);

    auto* withCoins = scene.CreateObject("coins").AddComponent<GameManager5>();
    withCoins->AddCoins(3);
    withCoins->AddCoins(4);
    EXPECT_EQ(withCoins->Coins(), 7);
    PressKey(Key::Back);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(ManagersTest, TheLevelManagersLoadCountAndWait) {
    auto* manager = scene.CreateObject("levels").AddComponent<LevelManager1>();
    // This manager is registered by the test. Without that, the first load would remove it
    // together with the rest of the scene, and the calls below would use a dead pointer.
    loader->KeepOnLoad(manager->Object());
    manager->LoadLevel("1");
    Frames(1);
    manager->LoadNextLevel();
    Frames(1);
    EXPECT_TRUE(IsOn("2"));
    // The delay is 2 s: nothing has been loaded at 1.9 s, and the menu is there by 2.1 s.
    manager->LoadLevelWithDelay("menu");
    Seconds(1.9f);
    EXPECT_FALSE(IsOn("menu"));
    Seconds(0.2f);
    EXPECT_TRUE(IsOn("menu"));

    // LevelManager2 just counts. From 1 it needs four steps to reach 5, and the other six of the
    // ten calls change nothing.
    auto* counter = scene.CreateObject("counter").AddComponent<LevelManager2>();
    EXPECT_EQ(counter->CurrentLevelIndex(), 1);
    for (int i = 0; i < 10; ++i) {
        counter->NextLevel();
    }
    EXPECT_EQ(counter->CurrentLevelIndex(), 5) << "capped";
}

// Showing the panel stops time, and moving on must start it again, or the next level would begin
// frozen. The time scale is back at 1 as soon as LoadNextLevel returns, while the level itself
// arrives with the next frame.
TEST_F(ManagersTest, TheCompletePanelStopsTimeAndLeadsToTheNextLevel) {
    scene.CreateObject("director").AddComponent<GameManager4>();
    GameObject& panel = scene.CreateObject("panel");
    auto* ui = scene.CreateObject("ui").AddComponent<LevelCompleteUI1>();
    ui->panel = &panel;
    // The panel is hidden in the first frame, so it has to be assigned before that and shown after
    // it.
    Frames(1);
    EXPECT_FALSE(panel.ActiveSelf());
    ui->ShowLevelCompletePanel();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    ui->LoadNextLevel();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Frames(1);
    EXPECT_TRUE(IsOn("2")) << "nextLevelIndex 2";
}

TEST_F(ManagersTest, TheMenuStartsLevelOne) {
    scene.CreateObject("menu").AddComponent<MainMenu1>()->StartGame();
    Frames(1);
    EXPECT_TRUE(IsOn("1"));
}

// Seconds counts unscaled time here. At half speed, 3.9 s are 1.95 s of scaled time and 4.1 s are
// 2.05 s, so the two checks lie on either side of a duration of 2 s.
TEST_F(ManagersTest, SlowMotionLastsItsDurationOfScaledTime) {
    auto* manager = scene.CreateObject("time").AddComponent<TimeManager1>();
    manager->ActivateSlowMotion();
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    Seconds(3.9f);
    EXPECT_TRUE(manager->IsSlowMotion()) << "1.95 s of scaled time";
    Seconds(0.2f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The components are wired to their labels and to the player before the first frame, in which the
// score label and the slider get their starting values. After the changes one more frame runs, so
// that the coin and health labels show the new numbers, with 100 - 25 = 75 for the health.
TEST_F(ManagersTest, LabelsShowTheScoreCoinsAndHealth) {
    GameObject& hud = scene.CreateObject("hud");
    auto* score = scene.CreateObject("score", &hud).AddComponent<engine::Text>();
    auto* coins = scene.CreateObject("coins", &hud).AddComponent<engine::Text>();
    auto* health = scene.CreateObject("health", &hud).AddComponent<engine::Text>();
    auto* slider = scene.CreateObject("bar", &hud).AddComponent<engine::Slider>();
    GameObject& player = AddPlayer({0.0f, 0.0f});
    auto* playerHealth = player.AddComponent<PlayerHealth1>();
    auto* playerCoins = player.AddComponent<PlayerCoins1>();
    auto* scoring = player.AddComponent<ScoreManager1>();
    scoring->scoreText = score;
    auto* status = hud.AddComponent<UIManager1>();
    status->coinsText = coins;
    status->healthText = health;
    status->playerCoins = playerCoins;
    status->playerHealth = playerHealth;
    auto* bar = hud.AddComponent<HealthBar1>();
    bar->slider = slider;
    bar->playerHealth = playerHealth;
    Frames(1);
    EXPECT_EQ(score->GetText(), "Score: 0");
    EXPECT_EQ(slider->MaxValue(), 100.0f);
    EXPECT_EQ(slider->Value(), 100.0f);
    scoring->AddScore(15);
    playerCoins->AddCoins(10);
    playerHealth->TakeDamage(25);
    Frames(1);
    EXPECT_EQ(score->GetText(), "Score: 15");
    EXPECT_EQ(coins->GetText(), "Coins: 10");
    EXPECT_EQ(health->GetText(), "Health: 75 / 100");
    EXPECT_EQ(slider->Value(), 100.0f) << "the bar is set at start only";
}

// Items are told apart by their id. The repeated id is refused with false and not counted, so
// three calls give a total of 2.
TEST_F(ManagersTest, CollectedItemsCountOnce) {
    auto* manager = scene.CreateObject("collected").AddComponent<CollectibleManager1>();
    EXPECT_TRUE(manager->RegisterCollected("gem-1"));
    EXPECT_FALSE(manager->RegisterCollected("gem-1"));
    EXPECT_TRUE(manager->RegisterCollected("gem-2"));
    EXPECT_EQ(manager->TotalCollected(), 2);
}

}  // namespace
}  // namespace samples
