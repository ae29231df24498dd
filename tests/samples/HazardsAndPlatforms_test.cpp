// Hazards, spike traps, moving platforms, buttons and riders.

#include <gtest/gtest.h>

#include "samples/hazards/Hazard1.h"
#include "samples/hazards/SpikeTrap1.h"
#include "samples/hazards/Spikes1.h"
#include "samples/platforms/MovingObstacle1.h"
#include "samples/platforms/MovingPlatform1.h"
#include "samples/platforms/MovingPlatform2.h"
#include "samples/platforms/MovingPlatformWithRider1.h"
#include "samples/platforms/PlatformButton1.h"
#include "samples/platforms/PlatformController1.h"
#include "samples/platforms/PlatformController2.h"
#include "samples/platforms/PlatformTrigger1.h"
#include "samples/player/PlayerHealth1.h"
#include "tests/samples/SampleScene.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector2;

// Fixture for things that hurt. Each test wires a hazard near the origin, asks for a player with
// health, then steps the scene and compares currentHealth with the number of touches that should
// have counted.
class HazardsTest : public testing::SampleScene {
protected:
    // The default place is 10 units from the origin, clear of the hazards the tests put there. One
    // frame runs before returning, so a caller that passes the hazard's own position has already
    // had its first frame of contact when it gets the health component.
    PlayerHealth1& Player(Vector2 at = {10.0f, 0.0f}) {
        GameObject& player = AddPlayer(at);
        auto* health = player.AddComponent<PlayerHealth1>();
        Frames(1);
        return *health;
    }
};

TEST_F(HazardsTest, AHazardHurtsEveryTimeItIsTouched) {
    GameObject& hazard = Add("lava", {0.0f, 0.0f}, "Untagged", true);
    hazard.AddComponent<Hazard1>();
    PlayerHealth1& health = Player();
    // With no invincibility after a hit, both touches must count: 100 - 20 - 20 = 60. Left at its
    // default, the second touch would come too soon, as the spikes test below shows.
    health.invincibilityDuration = 0.0f;
    for (int i = 0; i < 2; ++i) {
        MoveOnto(health.Object(), hazard);
        // Stepping away and running a frame ends the contact, so the next MoveOnto is a new touch
        // and not a continued one.
        health.Object().Transform().SetPosition({10.0f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(health.currentHealth, 60);
}

// Three separate touches with two hits: the first costs 20 (100 to 80), the second falls inside
// the invincible time and costs nothing, and the third comes after a 2.1 s wait and costs 20
// again.
TEST_F(HazardsTest, SpikesSpareAnInvinciblePlayer) {
    GameObject& spikes = Add("spikes", {0.0f, 0.0f}, "Untagged", true);
    spikes.AddComponent<Spikes1>();
    PlayerHealth1& health = Player();
    MoveOnto(health.Object(), spikes);
    EXPECT_EQ(health.currentHealth, 80);
    EXPECT_TRUE(health.IsInvincible());
    health.Object().Transform().SetPosition({10.0f, 0.0f});
    Frames(1);
    MoveOnto(health.Object(), spikes);
    EXPECT_EQ(health.currentHealth, 80);
    health.Object().Transform().SetPosition({10.0f, 0.0f});
    Seconds(2.1f);
    MoveOnto(health.Object(), spikes);
    EXPECT_EQ(health.currentHealth, 60) << "the invincibility ended";
}

// The waits add up to about 1.1, 2.6, 3.1 and 5.1 seconds, and the spikes must be out at the
// first, second and fourth of these and in at the third. Changing one wait shifts all later checks
// against the trap's cycle.
TEST_F(HazardsTest, ATrapsSpikesComeAndGoAndHurtOnlyWhileOut) {
    GameObject& trap = Add("trap", {0.0f, 0.0f}, "Untagged", true);
    // The spikes are a child object of their own, while SpikeTrap1 and the touch area sit on the
    // parent. The trap can thus switch the child off without switching itself off.
    GameObject& spikes = scene.CreateObject("spikes", &trap);
    auto& component = *trap.AddComponent<SpikeTrap1>();
    component.spikes = &spikes;
    // The player is put right on the trap, to show that standing there is harmless while it is
    // closed and that spikes rising under a player hurt without a new touch.
    PlayerHealth1& health = Player({0.0f, 0.0f});
    EXPECT_FALSE(spikes.ActiveSelf()) << "hidden at start";
    EXPECT_EQ(health.currentHealth, 100) << "standing in a closed trap";
    Seconds(1.1f);
    EXPECT_TRUE(spikes.ActiveSelf());
    EXPECT_EQ(health.currentHealth, 90) << "the spikes came up under the player";
    // Leaving the trap keeps further hits out of the count, so that 90 is still the right health
    // when the closed trap is walked over.
    health.Object().Transform().SetPosition({10.0f, 0.0f});
    Seconds(1.5f);
    EXPECT_TRUE(component.SpikesShown());
    Seconds(0.5f);
    EXPECT_FALSE(component.SpikesShown()) << "down again 2 s later";
    MoveOnto(health.Object(), trap);
    EXPECT_EQ(health.currentHealth, 90) << "walking over closed spikes";
    health.Object().Transform().SetPosition({10.0f, 0.0f});
    Seconds(2.0f);
    EXPECT_TRUE(component.SpikesShown());
    MoveOnto(health.Object(), trap);
    EXPECT_EQ(health.currentHealth, 80);
}

class PlatformsTest : public testing::SampleScene {
protected:
    // A waypoint is just an object with a position. The scene owns it, so the movers can hold its
    // address for as long as the test runs.
    GameObject& Point(Vector2 at) {
        GameObject& point = scene.CreateObject("point");
        point.Transform().SetPosition(at);
        return point;
    }
    Vector2 PositionOf(const engine::Component& component) {
        return component.Object().Transform().Position();
    }
};

// At 3 units a second the way from the origin takes 1 s to (3, 0) and 1 s to (3, 3). After 2.5 s
// the looping mover has spent 0.5 s on its way back to waypoint 0, which puts it at y = 3 - 1.5 =
// 1.5, while the other one rests on its last point.
TEST_F(PlatformsTest, WaypointMoversLoopOrStayAtTheLast) {
    auto& looping = *scene.CreateObject("looping").AddComponent<MovingPlatform1>();
    auto& stopping = *scene.CreateObject("stopping").AddComponent<MovingObstacle1>();
    EXPECT_EQ(looping.speed, 3.0f);
    EXPECT_EQ(stopping.speed, 2.0f);
    stopping.speed = 3.0f;
    stopping.isLooping = false;
    // A braced list needs elements of one type, so both pointers are cast to the shared base
    // class.
    for (WaypointMover* mover :
         {static_cast<WaypointMover*>(&looping), static_cast<WaypointMover*>(&stopping)}) {
        mover->waypoints = {&Point({3.0f, 0.0f}), &Point({3.0f, 3.0f})};
    }
    Seconds(2.5f);
    EXPECT_EQ(looping.TargetIndex(), 0u);
    EXPECT_NEAR(PositionOf(looping).y, 1.5f, 1e-3f) << "heading back to the first";
    EXPECT_EQ(PositionOf(stopping), Vector2(3.0f, 3.0f));
    Seconds(2.0f);
    EXPECT_EQ(PositionOf(stopping), Vector2(3.0f, 3.0f)) << "stays at the last";
}

// The speed is left at its default, which these positions show to be 3 units a second. After 1.5 s
// the shuttle has covered 4.5 units, 3 out and 1.5 back, so x is 1.5 at both checks and the
// direction flag is what tells them apart.
TEST_F(PlatformsTest, AShuttleStartsTowardsBAndTurnsAtEachEnd) {
    GameObject& platform = scene.CreateObject("platform");
    auto& shuttle = *platform.AddComponent<MovingPlatform2>();
    shuttle.pointA = &Point({0.0f, 0.0f});
    shuttle.pointB = &Point({3.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_TRUE(shuttle.HeadsForB());
    EXPECT_NEAR(PositionOf(shuttle).x, 1.5f, 1e-3f);
    Seconds(1.0f);
    EXPECT_FALSE(shuttle.HeadsForB());
    EXPECT_NEAR(PositionOf(shuttle).x, 1.5f, 1e-3f);
}

// The speed set beforehand is not restored after the pause. Of the 2 s in total the first is spent
// paused and the second at speed 2, giving x near 2; at the old speed of 5 it would be near 5. The
// waypoint is 100 units off so that arrival plays no part.
TEST_F(PlatformsTest, APausedControllerResumesAtTwo) {
    auto& controller = *scene.CreateObject("platform").AddComponent<PlatformController1>();
    controller.movementSpeed = 5.0f;
    controller.waypoints = {&Point({100.0f, 0.0f})};
    controller.PauseFor(1.0f);
    Seconds(0.9f);
    EXPECT_EQ(PositionOf(controller).x, 0.0f);
    Seconds(1.1f);
    EXPECT_EQ(controller.movementSpeed, PlatformController1::SpeedAfterPause);
    EXPECT_NEAR(PositionOf(controller).x, 2.0f, 0.1f);
}

TEST_F(PlatformsTest, AWaitingControllerWaitsThenMovesToTheNextPoint) {
    auto& controller = *scene.CreateObject("platform").AddComponent<PlatformController2>();
    controller.waypoints = {&Point({0.0f, 0.0f}), &Point({2.0f, 0.0f})};
    Seconds(1.4f);
    EXPECT_EQ(PositionOf(controller).x, 0.0f) << "waiting";
    Seconds(1.0f);
    EXPECT_GT(PositionOf(controller).x, 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(controller.TargetIndex(), 0u) << "within 0.1 of the point, on to the next";
    EXPECT_TRUE(controller.IsWaiting());
    controller.isMoving = false;
    const Vector2 parked = PositionOf(controller);
    // The first wait was over in less than 2.4 s, so 3 s would be enough for the platform to set
    // off again if isMoving were ignored.
    Seconds(3.0f);
    EXPECT_EQ(PositionOf(controller), parked);
}

TEST_F(PlatformsTest, ATouchedTriggerMovesItsPlatformOnce) {
    GameObject& platform = scene.CreateObject("platform");
    GameObject& trigger = Add("trigger", {0.0f, 0.0f}, "Untagged", true);
    auto& component = *trigger.AddComponent<PlatformTrigger1>();
    component.platformToMove = &platform;
    component.targetPosition = {0.0f, 5.0f};
    // Time passes before the first touch to show that the platform does not start by itself.
    Seconds(0.5f);
    EXPECT_EQ(platform.Transform().Position(), Vector2(0.0f, 0.0f));
    GameObject& player = AddPlayer({5.0f, 0.0f});
    MoveOnto(player, trigger);
    Seconds(1.1f);
    EXPECT_NEAR(platform.Transform().Position().y, 5.0f, 1e-4f);
    // The platform is put back while the player still stands on the trigger. A move that was still
    // running, or one restarted by the lasting contact, would pull it away from the origin again.
    platform.Transform().SetPosition({0.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_EQ(platform.Transform().Position(), Vector2(0.0f, 0.0f)) << "only once";
}

TEST_F(PlatformsTest, AButtonMovesItsPlatformsWhileThePlayerStandsOnIt) {
    auto& lift = *scene.CreateObject("lift").AddComponent<PlatformController2>();
    lift.waypoints = {&Point({0.0f, 0.0f}), &Point({0.0f, 5.0f})};
    GameObject& button = Add("button", {5.0f, 0.0f});
    auto& component = *button.AddComponent<PlatformButton1>();
    component.platforms = {&lift};
    Frames(1);
    // PlatformController2 moves unless told otherwise, as the waiting test above relies on, so a
    // false flag here is the button's doing. The frame before it lets the button take hold of its
    // platforms.
    EXPECT_FALSE(lift.isMoving);
    // The player starts 2 units above the button and gets 0.8 s to come down on it, instead of
    // being moved onto it by hand.
    GameObject& player = AddPlayer({5.0f, 2.0f}, 1.0f);
    Seconds(0.8f);
    EXPECT_TRUE(component.IsPressed());
    EXPECT_TRUE(lift.isMoving);
    player.Transform().SetPosition({20.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(lift.isMoving);
}

// The rider is attached by making the platform its parent. The parent it had before has to be
// remembered, since leaving must give the player back to the level object and not to the top of
// the scene.
TEST_F(PlatformsTest, ARiderMovesWithThePlatformAndIsLetGoWhenItLeaves) {
    GameObject& holder = scene.CreateObject("level");
    GameObject& platform = Add("platform", {0.0f, 0.0f}, "Untagged", true);
    platform.AddComponent<MovingPlatformWithRider1>();
    GameObject& player = AddPlayer({0.0f, 0.0f});
    player.SetParent(&holder);
    Frames(1);
    EXPECT_EQ(player.Parent(), &platform);
    platform.Transform().SetPosition({0.0f, 0.3f});
    // No frame runs between moving the platform and this check: the player follows at once because
    // its position hangs on its parent.
    EXPECT_NEAR(player.Transform().Position().y, 0.3f, 1e-5f) << "carried";
    player.Transform().SetPosition({5.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(player.Parent(), &holder);
    // Changing the parent must keep the place in the world. The platform is at y = 0.3, so the
    // player's offset from it was -0.3; carrying that offset over to the holder would give y =
    // -0.3 instead of 0.
    EXPECT_EQ(player.Transform().Position(), Vector2(5.0f, 0.0f));
}

}  // namespace
}  // namespace samples
