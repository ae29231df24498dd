// Enemy health, chasing, patrols, attacks and spawners.

#include <gtest/gtest.h>

#include <cmath>

#include "samples/enemies/Enemy1.h"
#include "samples/enemies/EnemyAI1.h"
#include "samples/enemies/EnemyAttack1.h"
#include "samples/enemies/EnemyAttack2.h"
#include "samples/enemies/EnemyController1.h"
#include "samples/enemies/EnemyPatrol1.h"
#include "samples/enemies/EnemySpawner1.h"
#include "samples/enemies/EnemySpawner2.h"
#include "samples/enemies/EnemySpawner3.h"
#include "samples/player/PlayerHealth1.h"
#include "tests/samples/SampleScene.h"

namespace samples {
namespace {

using engine::Vector2;

// The templates made by Counted share one counter, so a test with several spawners sees the sum of
// what they built.
class EnemyBehavioursTest : public testing::SampleScene {
protected:
    // A template that counts what it builds.
    engine::ObjectTemplate Counted(const char* name) {
        // The template keeps this fixture's address and the bare name pointer, so it must not
        // outlive the test and the name should be a literal. The second argument is ignored.
        return [this, name](engine::Scene& into, engine::GameObject*) -> engine::GameObject& {
            ++built;
            return into.CreateObject(name);
        };
    }
    // The scene owns the point; spawners and patrols only keep its address.
    engine::GameObject& Point(Vector2 at) {
        engine::GameObject& point = scene.CreateObject("point");
        point.Transform().SetPosition(at);
        return point;
    }
    int built = 0;
};

TEST_F(EnemyBehavioursTest, AnEnemyIsDestroyedWhenItsHealthIsGone) {
    engine::GameObject& enemy = scene.CreateObject("enemy");
    auto& health = *enemy.AddComponent<Enemy1>();
    health.TakeDamage(60);
    EXPECT_FALSE(enemy.IsDestroyed());
    // 100 - 60 left 40, and this takes it to exactly 0. No frame is stepped, so the object is
    // marked destroyed within the call and can still be asked about it.
    health.TakeDamage(40);
    EXPECT_TRUE(enemy.IsDestroyed()) << "0 is gone";
}

TEST_F(EnemyBehavioursTest, TheChaserHeadsForThePlayerThenStopsAndAttacks) {
    engine::GameObject& player = AddPlayer({-5.0f, 0.0f});
    auto& health = *player.AddComponent<PlayerHealth1>();
    // Without this, a hit could shield the player from the next ones and the count per frame below
    // would not hold.
    health.invincibilityDuration = 0.0f;
    engine::GameObject& enemy = scene.CreateObject("enemy");
    // With gravity off, the velocity read below is the chaser's doing alone.
    enemy.AddComponent<engine::Body2D>()->SetGravityScale(0.0f);
    enemy.AddComponent<EnemyAI1>();
    Frames(1);
    EXPECT_EQ(enemy.GetComponent<engine::Body2D>()->Velocity(), Vector2(-3.0f, 0.0f));
    EXPECT_EQ(enemy.Transform().LocalScale().x, -1.0f) << "faces the player";
    EXPECT_EQ(health.currentHealth, 100);
    // The way from 0 to -3.5 at 3 units a second takes about 1.2 s, so the enemy has stopped well
    // before the two seconds are over.
    Seconds(2.0f);
    EXPECT_NEAR(enemy.Transform().Position().x, -3.5f, 0.1f) << "stops 1.5 away";
    EXPECT_EQ(enemy.GetComponent<engine::Body2D>()->Velocity(), Vector2(0.0f, 0.0f));
    // Read only now, because the attacks since the stop have already cost an amount that depends
    // on the frame of arrival. Three more frames at 10 each then make 30.
    const int before = health.currentHealth;
    Frames(3);
    EXPECT_EQ(health.currentHealth, before - 30) << "every frame";
}

TEST_F(EnemyBehavioursTest, TheControllerOnlyTalksAboutAttacking) {
    // The player stands close enough to be attacked and has health to lose, so the 100 at the end
    // means that no damage was done.
    AddPlayer({1.0f, 0.0f}).AddComponent<PlayerHealth1>();
    engine::GameObject& enemy = scene.CreateObject("enemy");
    enemy.AddComponent<engine::Body2D>()->SetGravityScale(0.0f);
    enemy.AddComponent<EnemyController1>()->TakeDamage(15);
    Frames(2);
    EXPECT_EQ(CountLogged("Enemy is attacking the player!"), 2);
    EXPECT_TRUE(Logged("Enemy takes 15 damage!"));
    EXPECT_EQ(scene.Find("player")->GetComponent<PlayerHealth1>()->currentHealth, 100);
}

TEST_F(EnemyBehavioursTest, APatrolCyclesThroughItsPoints) {
    engine::GameObject& enemy = scene.CreateObject("enemy");
    auto& patrol = *enemy.AddComponent<EnemyPatrol1>();
    // From the origin the first point is 2 units away and is reached after one second, which makes
    // the speed 2 units a second.
    patrol.patrolPoints = {&Point({2.0f, 0.0f}), &Point({2.0f, 2.0f})};
    Seconds(1.1f);
    EXPECT_EQ(patrol.TargetIndex(), 1u) << "reached the first point after a second";
    // 0.1 s past the first point at 2 units a second is 0.2 up towards the second.
    EXPECT_NEAR(enemy.Transform().Position().y, 0.2f, 1e-3f);
    Seconds(1.0f);
    EXPECT_EQ(patrol.TargetIndex(), 0u) << "reached the second, back to the first";
    // The second point was reached at 2.0 s; at 2.1 s the enemy is 0.2 back down from y = 2, so at
    // 1.8.
    EXPECT_NEAR(enemy.Transform().Position().y, 1.8f, 1e-3f);
    EXPECT_NEAR(enemy.Transform().Position().x, 2.0f, 1e-3f);
}

TEST_F(EnemyBehavioursTest, AttackersHurtAPlayerThatCollides) {
    engine::GameObject& enemy = Add("enemy", {0.0f, 0.0f}, SampleTags::Enemy);
    enemy.AddComponent<EnemyAttack1>();
    engine::GameObject& crate = AddPlayer({3.0f, 0.0f});
    // The same body as a player's, with only the tag changed. It carries no PlayerHealth1, so the
    // health checked below belongs to the real player alone.
    crate.SetTag("Untagged");
    crate.GetComponent<engine::Body2D>()->SetVelocity({-10.0f, 0.0f});
    engine::GameObject& player = AddPlayer({0.0f, 3.0f});
    auto& health = *player.AddComponent<PlayerHealth1>();
    player.GetComponent<engine::Body2D>()->SetVelocity({0.0f, -10.0f});
    // Both start 3 units away at 10 units a second, so they meet the enemy within 0.3 s.
    Seconds(0.5f);
    // One hit of 10, not one for each frame of contact.
    EXPECT_EQ(health.currentHealth, 90);
}

TEST_F(EnemyBehavioursTest, AShooterFiresAtItsRateFromItsFirePoint) {
    engine::GameObject& enemy = scene.CreateObject("enemy");
    auto& shooter = *enemy.AddComponent<EnemyAttack2>();
    shooter.bulletTemplate = Counted("bullet");
    engine::GameObject& muzzle = Point({1.0f, 2.0f});
    // Turned around so that a bullet left at the default rotation would fail the check below.
    muzzle.Transform().SetLocalRotation(180.0f);
    shooter.firePoint = &muzzle;
    // The first shot comes after a full interval of 2 s, not at once: none at 1.9 s, one at 2.1 s,
    // two at 4.1 s.
    Seconds(1.9f);
    EXPECT_EQ(built, 0);
    Seconds(0.2f);
    ASSERT_EQ(built, 1);
    EXPECT_EQ(scene.Find("bullet")->Transform().Position(), Vector2(1.0f, 2.0f));
    // The absolute value is taken because 180 and -180 degrees are the same turn.
    EXPECT_NEAR(std::fabs(scene.Find("bullet")->Transform().WorldRotation()), 180.0f, 1e-3f)
        << "turned like the fire point";
    Seconds(2.0f);
    EXPECT_EQ(built, 2);
}

TEST_F(EnemyBehavioursTest, SpawnersBuildAtTheirPoints) {
    auto& timed = *scene.CreateObject("timed").AddComponent<EnemySpawner2>();
    timed.enemyTemplate = Counted("timed-enemy");
    // With a single point the position is certain, however the spawner picks among its points.
    timed.spawnPoints = {&Point({4.0f, 0.0f})};
    // The interval is 5 s: nothing is built at 4.9 s, and one enemy at 5.1 s.
    Seconds(4.9f);
    EXPECT_EQ(built, 0);
    Seconds(0.2f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(scene.Find("timed-enemy")->Transform().Position(), Vector2(4.0f, 0.0f));

    auto& onRequest = *scene.CreateObject("wave").AddComponent<EnemySpawner3>();
    onRequest.enemyTemplate = Counted("wave-enemy");
    onRequest.spawnPoints = {&Point({1.0f, 0.0f}), &Point({2.0f, 0.0f}), &Point({3.0f, 0.0f})};
    onRequest.SpawnEnemies();
    // One from the timed spawner and one for each of the three points. No frame runs in between,
    // so the call builds them itself.
    EXPECT_EQ(built, 4);
}

TEST_F(EnemyBehavioursTest, ThePoolActivatesEnemiesInCyclicOrder) {
    auto& spawner = *scene.CreateObject("pool").AddComponent<EnemySpawner1>();
    spawner.enemyTemplate = Counted("pooled");
    spawner.poolSize = 3;
    spawner.spawnPoint = &Point({5.0f, 1.0f});
    // The pool is built in the first frame, so the template, size and point have to be set before
    // it.
    Frames(1);
    ASSERT_EQ(spawner.Pool().size(), 3u);
    for (const auto& enemy : spawner.Pool()) {
        EXPECT_FALSE(enemy->ActiveSelf());
        // Pooled enemies wait at the origin; they are moved to the spawn point only when
        // activated.
        EXPECT_EQ(enemy->Transform().Position(), Vector2(0.0f, 0.0f));
    }
    // Checked half-way between spawns, at 4.5 s, 7.5 s, ...
    Seconds(4.5f);
    EXPECT_TRUE(spawner.Pool()[0]->ActiveSelf());
    EXPECT_EQ(spawner.Pool()[0]->Transform().Position(), Vector2(5.0f, 1.0f));
    // Frees slot 0 at 4.5 s, so the spawn at 6 s could reuse it, but it moves on to slot 1
    // instead.
    spawner.Pool()[0]->SetActive(false);
    Seconds(3.0f);
    EXPECT_TRUE(spawner.Pool()[1]->ActiveSelf()) << "the slot after the last one used";
    EXPECT_FALSE(spawner.Pool()[0]->ActiveSelf());
    // Two spawns fall in this stretch: slot 2 at 9 s, then slot 0 again at 12 s.
    Seconds(6.0f);
    EXPECT_TRUE(spawner.Pool()[2]->ActiveSelf());
    EXPECT_TRUE(spawner.Pool()[0]->ActiveSelf()) << "wrapped around";
    Seconds(3.0f);
    for (const auto& enemy : spawner.Pool()) {
        EXPECT_TRUE(enemy->ActiveSelf()) << "all busy: nothing more";
    }
    // Despawning only deactivates the enemies and leaves them in the pool; destroying them also
    // empties it.
    spawner.DespawnAllEnemies();
    EXPECT_FALSE(spawner.Pool()[1]->ActiveSelf());
    spawner.DestroyAllEnemies();
    EXPECT_TRUE(spawner.Pool().empty());
}

TEST_F(EnemyBehavioursTest, TheSpawnRateRisesToAFloorAndResets) {
    auto& spawner = *scene.CreateObject("pool").AddComponent<EnemySpawner1>();
    spawner.IncreaseSpawnRate(1.0f);
    EXPECT_EQ(spawner.spawnInterval, 2.0f);
    // 2 - 5 would be -3, so the interval stops at its floor of 0.5.
    spawner.IncreaseSpawnRate(5.0f);
    EXPECT_EQ(spawner.spawnInterval, 0.5f);
    spawner.ResetSpawnRate();
    EXPECT_EQ(spawner.spawnInterval, 3.0f);
    // The boss is built from the template and position passed in; the spawner's own template and
    // pool are not set up here.
    EXPECT_NE(spawner.SpawnBossEnemy(Counted("boss"), {7.0f, 0.0f}), nullptr);
    EXPECT_EQ(scene.Find("boss")->Transform().Position(), Vector2(7.0f, 0.0f));
}

}  // namespace
}  // namespace samples
