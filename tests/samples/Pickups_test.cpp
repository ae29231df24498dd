// Pickups, jump pads, spawners and power-up managers.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/CircleShape2D.h"
#include "samples/managers/GameManager1.h"
#include "samples/managers/ScoreManager1.h"
#include "samples/pickups/Coin1.h"
#include "samples/pickups/CoinCollectible1.h"
#include "samples/pickups/CoinSpawner1.h"
#include "samples/pickups/Collectible2.h"
#include "samples/pickups/CollectibleItem1.h"
#include "samples/pickups/CollectibleItem2.h"
#include "samples/pickups/CollectibleSpawner1.h"
#include "samples/pickups/CollectibleSpawner2.h"
#include "samples/pickups/DoubleJumpPowerUp1.h"
#include "samples/pickups/HealthPack1.h"
#include "samples/pickups/HealthPickup1.h"
#include "samples/pickups/HealthPickup2.h"
#include "samples/pickups/JumpPad1.h"
#include "samples/pickups/KeyCollectible1.h"
#include "samples/pickups/PowerUp1.h"
#include "samples/pickups/PowerUpEffect1.h"
#include "samples/pickups/PowerUpManager1.h"
#include "samples/pickups/PowerUpManager2.h"
#include "samples/player/PlayerCoins1.h"
#include "samples/player/PlayerController1.h"
#include "samples/player/PlayerHealth1.h"
#include "samples/player/PlayerInventory1.h"
#include "tests/samples/SampleScene.h"
#include "tests/support/CaseNames.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector2;

// A full player: everything a pickup may look for.
GameObject& Equip(GameObject& player) {
    player.AddComponent<PlayerCoins1>();
    player.AddComponent<PlayerInventory1>();
    player.AddComponent<ScoreManager1>();
    player.AddComponent<PlayerHealth1>();
    // PlayerController1 needs a Body2D on its object, which AddPlayer has already added; without
    // one an error is reported.
    player.AddComponent<PlayerController1>();
    return player;
}

// One row of the table: addPickup puts the component on a trigger object, and the other fields
// tell how to see that a player took it. A row may check a number on the player, a logged line,
// both or neither. EmptyEffect has neither, so it shows just that the pickup goes away.
struct PickupCase {
    const char* name;
    std::function<void(GameObject&)> addPickup;
    // What the player shows after collecting it ("" when nothing is counted).
    std::function<int(GameObject&)> counted;
    // Compared only when counted is set, so the 0 in rows with a nullptr counted has no effect.
    int expected;
    // Holds the class and method name; the test appends the rest of the message. It must not be
    // null, because the test reads its first character.
    const char* stubLogged;  // "" when none
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name and
// not as the raw bytes of the struct.
void PrintTo(const PickupCase& c, std::ostream* out) {
    *out << c.name;
}

// Coin and Collectible rely on a default worth of 10, while CoinCollectible sets 3 to show that
// the field is what gets added. HealthPack expects 100 because the player starts with 100 and
// healing is merely logged here.
const PickupCase PickupCases[] = {
    {"Coin", [](GameObject& o) { o.AddComponent<Coin1>(); },
     [](GameObject& p) { return p.GetComponent<PlayerCoins1>()->coins; }, 10, ""},
    {"CoinCollectible", [](GameObject& o) { o.AddComponent<CoinCollectible1>()->coinValue = 3; },
     [](GameObject& p) { return p.GetComponent<PlayerInventory1>()->coins; }, 3, ""},
    {"Collectible", [](GameObject& o) { o.AddComponent<Collectible2>(); },
     [](GameObject& p) { return p.GetComponent<ScoreManager1>()->Score(); }, 10, ""},
    {"CollectibleItemOfAKind", [](GameObject& o) { o.AddComponent<CollectibleItem2>(); }, nullptr,
     0, "PlayerInventory1.AddCollectible"},
    {"HealthPack", [](GameObject& o) { o.AddComponent<HealthPack1>(); },
     [](GameObject& p) { return p.GetComponent<PlayerHealth1>()->currentHealth; }, 100,
     "PlayerHealth1.Heal"},
    {"HealthPickup", [](GameObject& o) { o.AddComponent<HealthPickup1>(); }, nullptr, 0,
     "PlayerHealth1.Heal"},
    {"HealthPickupTwo", [](GameObject& o) { o.AddComponent<HealthPickup2>(); }, nullptr, 0,
     "PlayerHealth1.Heal"},
    {"Key", [](GameObject& o) { o.AddComponent<KeyCollectible1>()->keyID = "gold"; }, nullptr, 0,
     "PlayerInventory1.AddKey"},
    {"DoubleJump", [](GameObject& o) { o.AddComponent<DoubleJumpPowerUp1>(); }, nullptr, 0,
     "PlayerController1.EnableDoubleJump"},
    {"SpeedBoost", [](GameObject& o) { o.AddComponent<PowerUp1>(); }, nullptr, 0,
     "PlayerController1.ApplySpeedBoost"},
    {"EmptyEffect", [](GameObject& o) { o.AddComponent<PowerUpEffect1>(); }, nullptr, 0, ""},
};

class PickupTest : public testing::SampleScene, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(PickupTest, APlayerCollectsItOnceAndItIsUsedUp) {
    const PickupCase& c = GetParam();
    // Set before any frame runs, so that low-level lines can reach the listener that fills
    // `logged`.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    GameObject& pickup = Add("pickup", {0.0f, 0.0f}, "Untagged", true);
    c.addPickup(pickup);
    // The pickup is expected to be destroyed during the frames below, so it is watched through a
    // weak reference; the plain reference must not be used after that.
    const engine::WeakRef<GameObject> left = &pickup;
    // Both boxes are 1 x 1, so the pickup covers x from -0.5 to 0.5 and the player from 0 to 1:
    // they overlap from the start and nothing has to move.
    GameObject& player = Equip(AddPlayer({0.5f, 0.0f}));
    // Both shapes of the player enter at once; it still collects once.
    player.AddComponent<engine::CircleShape2D>();
    Frames(2);
    EXPECT_FALSE(left) << "used up";
    // A std::function made from nullptr tests false, and calling it would throw.
    if (c.counted) {
        EXPECT_EQ(c.counted(player), c.expected);
    }
    if (*c.stubLogged != '\0') {
        // Exactly one line is required: a second one would mean that the player's second shape had
        // triggered the pickup again. For rows without a counter this is the check for collecting
        // once.
        EXPECT_EQ(CountLogged(std::string(c.stubLogged) + " has no behaviour in this sample"), 1);
    }
    // The fixture resets clocks, input and the random seed but not the log level, so it would
    // otherwise carry over into later tests.
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

INSTANTIATE_TEST_SUITE_P(Table, PickupTest, ::testing::ValuesIn(PickupCases),
                         testsupport::ByName());

class PickupsTest : public testing::SampleScene {};

TEST_F(PickupsTest, OnlyThePlayerCollects) {
    GameObject& coin = Add("coin", {0.0f, 0.0f}, "Untagged", true);
    coin.AddComponent<Coin1>();
    GameObject& crate = AddPlayer({0.5f, 0.0f});
    // The object keeps the body, shape and overlap of a real player and loses just the tag, so the
    // tag alone explains why the coin stays.
    crate.SetTag("Untagged");
    Frames(2);
    EXPECT_FALSE(coin.IsDestroyed());
}

// Follows one item through two collections. The item survives being collected and is merely
// hidden, so the score is the evidence: 10 after the first time, still 10 while hidden, 20 after
// it has come back.
TEST_F(PickupsTest, ACollectibleItemScoresHidesPlaysItsEffectAndComesBack) {
    auto* manager = scene.CreateObject("managers").AddComponent<GameManager1>();
    GameObject& item = Add("item", {0.0f, 0.0f}, "Untagged", true);
    GameObject& effect = scene.CreateObject("sparkle", &item);
    // Starts as an inactive child of the item; collecting must both activate it and detach it.
    effect.SetActive(false);
    auto& collectible = *item.AddComponent<CollectibleItem1>();
    collectible.collectEffect = &effect;
    GameObject& player = AddPlayer({5.0f, 0.0f});
    MoveOnto(player, item);
    EXPECT_EQ(manager->Score(), 10);
    EXPECT_TRUE(Logged("Score: 10"));
    EXPECT_FALSE(collectible.IsShown());
    EXPECT_FALSE(item.IsDestroyed());
    EXPECT_EQ(effect.Parent(), nullptr) << "detached";
    EXPECT_TRUE(effect.ActiveSelf());
    // One second until the item returns. The next 0.5 s and the frame inside MoveOnto take 26
    // frames, or 0.52 s, so the second touch falls within the hidden time.
    collectible.RespawnItem(1.0f);
    Seconds(0.5f);
    MoveOnto(player, item);
    EXPECT_EQ(manager->Score(), 10) << "a hidden item is not collected";
    // The player has to leave before the item returns, so that the last MoveOnto is a fresh
    // contact. The 30 frames that follow bring the time since RespawnItem to 1.12 s, just past the
    // second.
    player.Transform().SetPosition({5.0f, 0.0f});
    Seconds(0.6f);
    EXPECT_TRUE(collectible.IsShown());
    EXPECT_EQ(scene.Find("sparkle"), nullptr) << "the effect is gone after its time";
    MoveOnto(player, item);
    EXPECT_EQ(manager->Score(), 20) << "collected again";
}

// The player starts at x = 3 and moves left at 2 units a second, so the 1 x 1 boxes meet at x = 1
// after about 1 s, within the 1.5 s run. The pad must clear the sideways speed as well as set the
// upward one. The player has no gravity, so the launch speed still reads exactly 10 at the end.
TEST_F(PickupsTest, AJumpPadLaunchesThePlayerUp) {
    GameObject& pad = Add("pad", {0.0f, 0.0f}, "Untagged", true);
    pad.AddComponent<JumpPad1>();
    GameObject& player = AddPlayer({3.0f, 0.0f});
    player.GetComponent<engine::Body2D>()->SetVelocity({-2.0f, 0.0f});
    Seconds(1.5f);
    EXPECT_EQ(player.GetComponent<engine::Body2D>()->Velocity(), Vector2(0.0f, 10.0f));
}

class SpawnerTest : public testing::SampleScene {
protected:
    // Makes a template that builds a bare named object and counts the call in `built`. The name is
    // captured by value because the template outlives this call. The parent argument is ignored,
    // so the objects become roots of the scene.
    engine::ObjectTemplate Named(std::string name) {
        return [this, name](engine::Scene& into, GameObject*) -> GameObject& {
            ++built;
            return into.CreateObject(name);
        };
    }
    // The scene owns the point, so spawners can hold its address for the rest of the test.
    GameObject& Point(Vector2 at) {
        GameObject& point = scene.CreateObject("point");
        point.Transform().SetPosition(at);
        return point;
    }
    // Shared by the templates from Named and never reset within a test, so later expectations
    // include earlier spawns.
    int built = 0;
};

TEST_F(SpawnerTest, CoinsAppearWithinTheRadiusAtStart) {
    GameObject& spawner = scene.CreateObject("spawner");
    spawner.Transform().SetPosition({10.0f, 5.0f});
    auto& coins = *spawner.AddComponent<CoinSpawner1>();
    coins.coinTemplate = Named("coin");
    Frames(1);
    EXPECT_EQ(built, 10);
    // Spawned coins are roots next to the spawner itself, so the name picks them out. The distance
    // is measured from the spawner's own position, not from the origin.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (scene.Root(i).Name() == "coin") {
            EXPECT_LE(engine::Vector2::Distance(scene.Root(i).Transform().Position(), {10, 5}),
                      5.0f);
            EXPECT_EQ(scene.Root(i).Transform().LocalZ(), 0.0f);
        }
    }
}

TEST_F(SpawnerTest, CollectibleSpawnersFillEverySpawnPoint) {
    auto& onRequest = *scene.CreateObject("a").AddComponent<CollectibleSpawner1>();
    onRequest.collectibleTemplate = Named("gem");
    onRequest.spawnPoints = {&Point({1, 0}), &Point({2, 0})};
    // A frame passes first to show that this spawner builds nothing by starting; the other one
    // below fills its points without being asked.
    Frames(1);
    EXPECT_EQ(built, 0);
    onRequest.SpawnCollectibles();
    EXPECT_EQ(built, 2);
    auto& atStart = *scene.CreateObject("b").AddComponent<CollectibleSpawner2>();
    atStart.collectibleTemplates = {Named("red"), Named("blue")};
    atStart.spawnPoints = {&Point({1, 0}), &Point({2, 0}), &Point({3, 0})};
    Frames(1);
    // The 2 gems from before plus one object for each of the 3 points. Two templates serve three
    // points, so the count does not depend on which one is picked for a point.
    EXPECT_EQ(built, 5);
}

// The steps add up to 9.9, 10.1, 19.9 and 20.3 s, which brackets the interval of 10 s on both
// sides. The margins of several frames keep rounding in the summed frame times from deciding the
// result.
TEST_F(SpawnerTest, PowerUpsComeAndGoEverySpawnInterval) {
    auto& manager = *scene.CreateObject("powerups").AddComponent<PowerUpManager1>();
    manager.powerUpTemplates = {Named("powerup")};
    manager.spawnPoints = {&Point({3, 0})};
    Seconds(9.9f);
    EXPECT_EQ(built, 0);
    Seconds(0.2f);
    EXPECT_EQ(built, 1);
    // Held weakly because the manager destroys this object one interval later, when it also builds
    // the next one under the same name.
    const engine::WeakRef<GameObject> first = scene.Find("powerup");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Transform().Position(), Vector2(3, 0));
    Seconds(9.8f);
    EXPECT_TRUE(first);
    Seconds(0.4f);
    EXPECT_FALSE(first) << "removed again after the interval";
    EXPECT_EQ(built, 2) << "and the next one is out";
    manager.ActivatePowerUp(PowerUpType::SpeedBoost);
    manager.ActivatePowerUp(PowerUpType::DoubleJump);
    manager.ActivatePowerUp(PowerUpType::Invincibility);
    EXPECT_TRUE(Logged("Speed boost activated!"));
    EXPECT_TRUE(Logged("Double jump activated!"));
    EXPECT_TRUE(Logged("Invincibility activated!"));
}

TEST_F(SpawnerTest, ThereIsOnlyEverOneManagedPowerUp) {
    auto& manager = *scene.CreateObject("powerups").AddComponent<PowerUpManager2>();
    // Each template gives its object a different name, so the name shows which type was chosen.
    manager.speedBoostTemplate = Named("speed");
    manager.doubleJumpTemplate = Named("jump");
    manager.invincibilityTemplate = Named("shield");
    manager.SpawnPowerUp(PowerUpType::DoubleJump, {1, 2});
    GameObject* first = manager.CurrentPowerUp();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "jump");
    EXPECT_EQ(first->Transform().Position(), Vector2(1, 2));
    manager.SpawnPowerUp(PowerUpType::Invincibility, {3, 4});
    // No frame has run since the second spawn, so the old power-up must be marked as destroyed
    // within SpawnPowerUp itself.
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(manager.CurrentPowerUp()->Name(), "shield");
    manager.DestroyCurrentPowerUp();
    EXPECT_EQ(manager.CurrentPowerUp(), nullptr);
}

}  // namespace
}  // namespace samples
