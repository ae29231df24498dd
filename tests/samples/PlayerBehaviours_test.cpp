// Movement, climbing, attacks, projectiles and the player's health.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/physics/CircleShape2D.h"
#include "samples/common/AnimationFlags.h"
#include "samples/enemies/Enemy1.h"
#include "samples/enemies/EnemyHealth1.h"
#include "samples/player/Bullet1.h"
#include "samples/player/CharacterController1.h"
#include "samples/player/ClimbController1.h"
#include "samples/player/Ladder1.h"
#include "samples/player/PlayerAttack1.h"
#include "samples/player/PlayerController1.h"
#include "samples/player/PlayerHealth1.h"
#include "samples/player/PlayerMovement1.h"
#include "samples/player/Projectile1.h"
#include "samples/player/ProjectileLauncher1.h"
#include "samples/player/SuperHeroController1.h"
#include "tests/samples/SampleScene.h"

namespace samples {
namespace {

using engine::Input;
using engine::Key;
using engine::Vector2;

class PlayerBehavioursTest : public testing::SampleScene {
protected:
    // A player standing on the ground with gravity and a ground check at its feet.
    template <class Controller>
    Controller& StandingPlayer() {
        // The floor's top is at y = 0 and the player's centre at 0.5, so the 1 x 1 box rests on it
        // from the start and the feet point lies right at the surface.
        AddGround();
        engine::GameObject& player = AddPlayer({0.0f, 0.5f}, 1.0f);
        auto* controller = player.AddComponent<Controller>();
        controller->groundCheck = &AddFeet(player);
        // A mask with the bit of the layer, not the layer's number; it keeps the ground check to
        // the floor's layer.
        controller->groundLayer = engine::PhysicsWorld2D::LayerBit(GroundLayer);
        // Lets the ground check run before a test looks at IsGrounded or presses jump.
        Frames(2);
        return *controller;
    }
    // Accepts a component of the object that carries the body. The object must have a Body2D,
    // because the result is dereferenced unchecked.
    engine::Body2D& BodyOf(engine::Component& component) {
        return *component.GetComponent<engine::Body2D>();
    }
    // Holds the key for one whole frame and then lets go, so that each call is a new press. The
    // attack and launcher tests use the same key to fire.
    void PressJump() {
        Input::PressKey(Key::Space);
        Frames(1);
        Input::ReleaseKey(Key::Space);
    }
};

TEST_F(PlayerBehavioursTest, PlayerControllerRunsWithTheAxisAndJumpsOnlyFromTheGround) {
    auto& controller = StandingPlayer<PlayerController1>();
    EXPECT_TRUE(controller.IsGrounded());
    Input::PressKey(Key::Right);
    Frames(1);
    EXPECT_EQ(BodyOf(controller).Velocity().x, 5.0f);
    Input::ReleaseKey(Key::Right);
    Input::PressKey(Key::Left);
    Frames(1);
    EXPECT_EQ(BodyOf(controller).Velocity().x, -5.0f);
    Input::ReleaseKey(Key::Left);

    PressJump();
    // The impulse is added to the velocity the body already has, so the tolerance leaves room for
    // the little that gravity may have put there.
    EXPECT_NEAR(BodyOf(controller).Velocity().y, 10.0f, 0.5f) << "an impulse of jumpForce";
    Frames(10);
    // An assertion that stops the test, since the second press would prove nothing if the player
    // still stood on the ground.
    ASSERT_FALSE(controller.IsGrounded());
    const float rising = BodyOf(controller).Velocity().y;
    PressJump();
    // In the air gravity alone changes the vertical speed, so it must have dropped; another
    // impulse would have raised it by about 10.
    EXPECT_LT(BodyOf(controller).Velocity().y, rising) << "no jump in the air";
}

TEST_F(PlayerBehavioursTest, PlayerControllerAddsItsImpulseToTheVelocity) {
    auto& controller = StandingPlayer<PlayerController1>();
    BodyOf(controller).SetVelocity({0.0f, 0.0f});
    // With mass 2 an impulse of 10 gives 10 / 2 = 5. At the default mass this could not be told
    // apart from setting the velocity to 10.
    BodyOf(controller).SetMass(2.0f);
    Input::PressKey(Key::Space);
    // PressJump would run a full 0.02 s frame with gravity in it; a step of zero time lets the
    // controller read the key and keeps the result exact.
    loop.Step(0.0f);  // input only: no physics step in between
    EXPECT_EQ(BodyOf(controller).Velocity().y, 5.0f) << "impulse / mass";
}

TEST_F(PlayerBehavioursTest, CharacterControllerJumpSetsTheVelocity) {
    auto& controller = StandingPlayer<CharacterController1>();
    // Starting from -3 tells the two kinds of jump apart: adding 10 would leave 7, while setting
    // the velocity gives 10.
    BodyOf(controller).SetVelocity({0.0f, -3.0f});
    Input::PressKey(Key::Space);
    loop.Step(0.0f);
    EXPECT_EQ(BodyOf(controller).Velocity().y, 10.0f);
}

TEST_F(PlayerBehavioursTest, PlayerMovementMovesOnlySideways) {
    engine::GameObject& player = AddPlayer({0.0f, 0.0f});
    player.AddComponent<PlayerMovement1>();
    player.GetComponent<engine::Body2D>()->SetVelocity({0.0f, 2.0f});
    Input::PressKey(Key::Right);
    // Jump is held as well, to show that this component ignores it: the upward speed stays at the
    // 2 it had.
    Input::PressKey(Key::Space);
    Frames(1);
    EXPECT_EQ(player.GetComponent<engine::Body2D>()->Velocity(), Vector2(5.0f, 2.0f));
}

// Facing is kept in the sign of the x scale, so it lasts after the key is released, whereas
// isRunning follows the input frame by frame. isJumping lasts from the jump until the landing.
TEST_F(PlayerBehavioursTest, SuperHeroFacesItsInputAndSetsItsFlags) {
    AddGround();
    engine::GameObject& hero = AddPlayer({0.0f, 0.5f}, 1.0f);
    auto& flags = *hero.AddComponent<AnimationFlags>();
    auto& controller = *hero.AddComponent<SuperHeroController1>();
    controller.groundCheck = &AddFeet(hero);
    controller.groundLayer = engine::PhysicsWorld2D::LayerBit(GroundLayer);
    Input::PressKey(Key::Left);
    Frames(1);
    EXPECT_EQ(hero.Transform().LocalScale().x, -1.0f);
    EXPECT_TRUE(flags.GetBool("isRunning"));
    Input::ReleaseKey(Key::Left);
    Frames(1);
    EXPECT_FALSE(flags.GetBool("isRunning"));
    EXPECT_EQ(hero.Transform().LocalScale().x, -1.0f) << "keeps facing without input";

    PressJump();
    EXPECT_TRUE(flags.GetBool("isJumping"));
    EXPECT_EQ(BodyOf(controller).Velocity().y, 10.0f);
    Frames(10);
    PressJump();
    // This jump sets the velocity, so a second one would show exactly 10 again; a lower value
    // means that the press was refused.
    EXPECT_LT(BodyOf(controller).Velocity().y, 10.0f) << "the jump was counted";
    // Three seconds, enough for the jump to end back on the floor.
    Frames(150);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_FALSE(flags.GetBool("isJumping")) << "landing clears it";
}

// No ground is made, so the hero falls from the first frame and is never grounded. The first press
// still works and replaces the falling speed with 10; the second finds the jump used up.
TEST_F(PlayerBehavioursTest, SuperHeroJumpsOnceInTheAirAfterWalkingOffAnEdge) {
    engine::GameObject& hero = AddPlayer({0.0f, 5.0f}, 1.0f);
    auto& controller = *hero.AddComponent<SuperHeroController1>();
    controller.groundCheck = &AddFeet(hero);
    controller.groundLayer = engine::PhysicsWorld2D::LayerBit(GroundLayer);
    Frames(5);
    PressJump();
    EXPECT_EQ(BodyOf(controller).Velocity().y, 10.0f);
    Frames(5);
    PressJump();
    EXPECT_LT(BodyOf(controller).Velocity().y, 10.0f);
}

TEST_F(PlayerBehavioursTest, SuperHeroReportsEnemiesAndItsSpecialPower) {
    engine::GameObject& hero = AddPlayer({0.0f, 0.0f});
    hero.AddComponent<SuperHeroController1>()->UseSpecialPower();
    // Just a shape with the enemy tag and no enemy component, so the collision report rests on the
    // tag.
    Add("enemy", {0.5f, 0.0f}, SampleTags::Enemy);
    Frames(1);
    EXPECT_TRUE(Logged("Superhero is using a special power!"));
    EXPECT_TRUE(Logged("Superhero collided with an enemy!"));
}

TEST_F(PlayerBehavioursTest, ClimbingWorksOnlyInTheLaddersRange) {
    engine::GameObject& ladder = Add("ladder", {0.0f, 0.0f}, "Untagged", true);
    auto& range = *ladder.AddComponent<Ladder1>();
    engine::GameObject& player = AddPlayer({5.0f, 0.0f});
    // The ladder is assigned from the start and Up stays pressed, so the range is the one thing
    // that changes between the checks below.
    player.AddComponent<ClimbController1>()->currentLadder = &range;
    Input::PressKey(Key::Up);
    Frames(1);
    EXPECT_EQ(BodyOf(*player.GetComponent<ClimbController1>()).Velocity().y, 0.0f);
    MoveOnto(player, ladder);
    EXPECT_TRUE(range.IsPlayerInRange());
    // MoveOnto has already found the contact; this further frame lets the climb controller act on
    // it before its speed is read.
    Frames(1);
    EXPECT_EQ(BodyOf(*player.GetComponent<ClimbController1>()).Velocity().y, 3.0f);
    player.Transform().SetPosition({5.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(range.IsPlayerInRange());
}

// A projectile template: a small trigger with a kinematic body.
template <class Flier>
engine::ObjectTemplate FlierTemplate(int* built = nullptr) {
    // The lambda keeps the pointer, not the count, so the caller's int must live as long as the
    // template is used. A null pointer turns the counting off.
    return [built](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& made = scene.CreateObject("shot", parent);
        auto* shape = made.AddComponent<engine::CircleShape2D>();
        shape->SetRadius(0.1f);
        shape->SetIsTrigger(true);
        // A kinematic body is not pulled down by gravity, so shots fly straight.
        made.AddComponent<engine::Body2D>()->SetType(engine::BodyType::Kinematic);
        // Added last, when the shape and the body are already in place.
        made.AddComponent<Flier>();
        if (built) {
            ++*built;
        }
        return made;
    };
}

// PressJump takes one frame and the loop adds four, so presses come 5 x 0.02 = 0.1 s apart, from 0
// to 0.9 s. With a delay of 0.5 s the presses at 0 and 0.5 s fire; the next shot would be due at 1
// s, after the loop has ended.
TEST_F(PlayerBehavioursTest, AttacksWaitForTheirDelay) {
    int built = 0;
    engine::GameObject& player = AddPlayer({0.0f, 0.0f});
    auto& attack = *player.AddComponent<PlayerAttack1>();
    attack.projectileTemplate = FlierTemplate<Projectile1>(&built);
    attack.attackPoint = &player;
    for (int i = 0; i < 10; ++i) {  // a press every 0.1 s for a second
        PressJump();
        Frames(4);
    }
    EXPECT_EQ(built, 2) << "at 0 s and at 0.5 s";
}

TEST_F(PlayerBehavioursTest, TheLauncherPushesAlongTheShootPointAndWaits) {
    engine::GameObject& player = AddPlayer({0.0f, 0.0f});
    engine::GameObject& point = scene.CreateObject("muzzle", &player);
    // Turned by 90 degrees, the point's right is the world's up, so the push of 10 must show in y
    // and not in x. The small tolerance below absorbs rounding in the rotation.
    point.Transform().SetLocalRotation(90.0f);
    auto& launcher = *player.AddComponent<ProjectileLauncher1>();
    launcher.projectileTemplate = [](engine::Scene& into,
                                     engine::GameObject*) -> engine::GameObject& {
        engine::GameObject& made = into.CreateObject("ball");
        // Without gravity the ball keeps the velocity from the push, even if a physics step runs
        // before it is read.
        made.AddComponent<engine::Body2D>()->SetGravityScale(0.0f);
        return made;
    };
    launcher.shootPoint = &point;
    PressJump();
    engine::GameObject* ball = scene.Find("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->GetComponent<engine::Body2D>()->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ball->GetComponent<engine::Body2D>()->Velocity().y, 10.0f, 1e-4f);
    EXPECT_FALSE(launcher.CanShoot());
    Seconds(0.5f);
    EXPECT_TRUE(launcher.CanShoot());
}

TEST_F(PlayerBehavioursTest, ProjectilesFlyRightAndHurtOnlyEnemies) {
    engine::GameObject& enemy = Add("enemy", {3.0f, 0.0f}, SampleTags::Enemy);
    auto& health = *enemy.AddComponent<Enemy1>();
    // Solid and untagged, and right in the path: it covers x from 1 to 2, while the enemy begins
    // at 2.5.
    Add("crate", {1.5f, 0.0f});
    scene.Instantiate(FlierTemplate<Projectile1>());
    Seconds(0.4f);
    EXPECT_EQ(health.Health(), 80) << "passed the crate, hit the enemy";
    EXPECT_EQ(scene.Find("shot"), nullptr);
}

TEST_F(PlayerBehavioursTest, BulletsHurtEnemiesAndPlayersAndEndAfterTwoSeconds) {
    engine::GameObject& enemy = Add("enemy", {1.0f, 0.0f}, SampleTags::Enemy);
    auto& enemyHealth = *enemy.AddComponent<EnemyHealth1>();
    engine::GameObject& player = AddPlayer({-1.0f, 0.0f});
    auto& playerHealth = *player.AddComponent<PlayerHealth1>();
    scene.Instantiate(FlierTemplate<Bullet1>());
    engine::GameObject& backwards = scene.Instantiate(FlierTemplate<Bullet1>());
    // Turned before the first frame, so this bullet flies left to the player while the other flies
    // right to the enemy.
    backwards.Transform().SetLocalRotation(180.0f);
    Seconds(0.2f);
    EXPECT_EQ(enemyHealth.Health(), 90);
    EXPECT_EQ(playerHealth.currentHealth, 90);
    // Both bullets share the name, so finding none means that each of them was removed by its hit.
    EXPECT_EQ(scene.Find("shot"), nullptr);

    engine::GameObject& stray = scene.Instantiate(FlierTemplate<Bullet1>());
    // Far above the enemy and the player, so it meets nothing and its lifetime has to end it. The
    // checks at 1.9 and 2.1 s bracket the two seconds.
    stray.Transform().SetPosition({0.0f, 10.0f});
    Seconds(1.9f);
    EXPECT_NE(scene.Find("shot"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(scene.Find("shot"), nullptr);
}

TEST_F(PlayerBehavioursTest, AHitMakesThePlayerInvincibleForAWhile) {
    engine::GameObject& player = AddPlayer({0.0f, 0.0f});
    auto& health = *player.AddComponent<PlayerHealth1>();
    Frames(1);
    EXPECT_EQ(health.currentHealth, 100);
    health.TakeDamage(30);
    health.TakeDamage(30);
    // Without the invincibility the second hit would have left 40.
    EXPECT_EQ(health.currentHealth, 70) << "the second hit came while invincible";
    Seconds(2.1f);
    EXPECT_FALSE(health.IsInvincible());
    health.TakeDamage(80);
    // 70 - 80: health is not clamped at zero, so code that tests for death must allow for negative
    // values.
    EXPECT_EQ(health.currentHealth, -10);
    EXPECT_FALSE(health.IsInvincible()) << "no invincibility once health is gone";
}

// No frame is run, so the missing body is noticed while the component is being added. The error
// does not reach the test as an exception; it arrives through the reporter the fixture installed.
TEST_F(PlayerBehavioursTest, AControllerWithoutABodyIsReported) {
    scene.CreateObject("lonely").AddComponent<PlayerController1>();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "PlayerController1 on 'lonely' has no Body2D");
}

}  // namespace
}  // namespace samples
