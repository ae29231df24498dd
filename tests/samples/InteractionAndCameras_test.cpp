// Doors, levers, teleporters, parallax, checkpoints, respawning and the follow cameras.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/ui/Image.h"
#include "samples/camera/CameraController1.h"
#include "samples/camera/CameraController2.h"
#include "samples/camera/CameraFollow1.h"
#include "samples/camera/CameraFollow2.h"
#include "samples/common/AnimationFlags.h"
#include "samples/interaction/CheckPoint2.h"
#include "samples/interaction/Checkpoint1.h"
#include "samples/interaction/CheckpointManager1.h"
#include "samples/interaction/Door1.h"
#include "samples/interaction/Door2.h"
#include "samples/interaction/Lever1.h"
#include "samples/interaction/ParallaxBackground1.h"
#include "samples/interaction/RespawnManager1.h"
#include "samples/interaction/TeleportPad2.h"
#include "samples/interaction/Teleporter1.h"
#include "samples/managers/GameManager2.h"
#include "tests/samples/SampleScene.h"
#include "tests/support/CaseNames.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Fixture for the tests of single objects that react to the player or the camera. The follow
// cameras are checked from a table and have a fixture of their own further down.
class InteractionTest : public testing::SampleScene {
protected:
    GameObject& Point(Vector2 at) {
        GameObject& point = scene.CreateObject("point");
        point.Transform().SetPosition(at);
        return point;
    }
};

// The lever calls into the door through linkedDoor, and the outcome is read from the
// AnimationFlags on each object: a bool on the door, a fired trigger on the lever.
TEST_F(InteractionTest, ALeverOpensItsDoorOnTheFirstTouchOnly) {
    GameObject& door = scene.CreateObject("door");
    auto& flags = *door.AddComponent<AnimationFlags>();
    auto& hinge = *door.AddComponent<Door1>();
    GameObject& lever = Add("lever", {0.0f, 0.0f}, "Untagged", true);
    auto& leverFlags = *lever.AddComponent<AnimationFlags>();
    auto& pull = *lever.AddComponent<Lever1>();
    pull.linkedDoor = &hinge;
    GameObject& player = AddPlayer({5.0f, 0.0f});
    MoveOnto(player, lever);
    EXPECT_TRUE(flags.GetBool("IsOpen"));
    EXPECT_EQ(leverFlags.FiredTriggers(), std::vector<std::string>{"Activate"});
    // The player has to leave and a frame has to pass, or the second MoveOnto would not be a new
    // touch and would prove nothing.
    player.Transform().SetPosition({5.0f, 0.0f});
    Frames(1);
    MoveOnto(player, lever);
    EXPECT_TRUE(hinge.IsOpen()) << "not toggled shut again";
    // This shows that toggling an open door does shut it, so a lever that toggled on its second
    // touch would have been caught by the check before.
    hinge.ToggleDoor();
    EXPECT_FALSE(hinge.IsOpen());
}

TEST_F(InteractionTest, ALockedDoorFiresOpenDoor) {
    GameObject& door = scene.CreateObject("door");
    auto& flags = *door.AddComponent<AnimationFlags>();
    // The door is opened by a direct call and no frame runs, so the trigger must be fired inside
    // OpenDoor itself.
    door.AddComponent<Door2>()->OpenDoor();
    EXPECT_EQ(flags.FiredTriggers(), std::vector<std::string>{"OpenDoor"});
}

// The two gates stand 10 units apart and their shared target is well away from both, so each pass
// touches one gate and the arrival touches none.
TEST_F(InteractionTest, TeleportersSendThePlayerToTheirTarget) {
    GameObject& target = Point({20.0f, 4.0f});
    GameObject& first = Add("teleporter", {0.0f, 0.0f}, "Untagged", true);
    first.AddComponent<Teleporter1>()->target = &target;
    GameObject& second = Add("pad", {0.0f, 10.0f}, "Untagged", true);
    second.AddComponent<TeleportPad2>()->target = &target;
    for (GameObject* gate : {&first, &second}) {
        GameObject& player = AddPlayer({5.0f, 5.0f});
        MoveOnto(player, *gate);
        EXPECT_EQ(player.Transform().Position(), Vector2(20.0f, 4.0f)) << gate->Name();
        // Each pass makes its own player. The old one is removed completely before the next is
        // added, so that two players are never in the scene together.
        scene.Destroy(player);
        scene.FlushDestroyed();
    }
}

// The expected place is halfway between where the layer started and where the camera ends: 10 +
// (20 - 10) / 2 = 15 and 2 + (6 - 2) / 2 = 4. The first frame must run before the camera moves, so
// that the layer starts from its own position.
TEST_F(InteractionTest, ParallaxFollowsTheCameraByItsFactor) {
    GameObject& camera = Point({0.0f, 0.0f});
    GameObject& layer = Point({10.0f, 2.0f});
    layer.AddComponent<ParallaxBackground1>()->cameraObject = &camera;
    Frames(1);
    camera.Transform().SetPosition({20.0f, 6.0f});
    Frames(1);
    EXPECT_EQ(layer.Transform().Position(), Vector2(15.0f, 4.0f));
}

TEST_F(InteractionTest, ACheckpointSwapsItsPictureAndReportsItself) {
    // The message counted below has to get past the log filter, so the level is lowered for this
    // test. The setting is static and not part of the scene, which is why the last line puts it
    // back.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    scene.CreateObject("game").AddComponent<GameManager2>();
    GameObject& checkpoint = Add("checkpoint", {0.0f, 0.0f}, "Untagged", true);
    auto& image = *checkpoint.AddComponent<engine::Image>();
    // An empty sprite is enough, because the check compares the shared pointer and not the
    // picture.
    const auto lit = std::make_shared<engine::Sprite>();
    checkpoint.AddComponent<CheckPoint2>()->activeSprite = lit;
    Add("plain", {3.0f, 0.0f}, "Untagged", true).AddComponent<Checkpoint1>();
    // The player is created on top of the first checkpoint, so a single frame makes the contact.
    // The plain one, 3 units away, is touched later by MoveOnto, and each of the two reports once,
    // which gives the count of 2.
    GameObject& player = AddPlayer({0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(image.GetSprite(), lit);
    MoveOnto(player, *scene.Find("plain"));
    EXPECT_EQ(CountLogged("GameManager2.SetRespawnPoint has no behaviour in this sample"), 2);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

TEST_F(InteractionTest, RespawningPutsThePlayerBackAtRest) {
    auto& manager = *scene.CreateObject("respawn").AddComponent<RespawnManager1>();
    manager.respawnPoint = &Point({1.0f, 2.0f});
    GameObject& player = AddPlayer({30.0f, -20.0f}, 1.0f);
    Seconds(0.5f);
    // Both checks follow directly, with no frame between, because another step could set the
    // player moving again. The half second before gives the body time to pick up speed that must
    // be cleared.
    manager.RespawnPlayer(player);
    EXPECT_EQ(player.Transform().Position(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(player.GetComponent<engine::Body2D>()->Velocity(), Vector2(0.0f, 0.0f));
}

// The manager builds a player when it has none and leaves an existing one alone: one build over
// the first four frames, and a second after that player is destroyed.
TEST_F(InteractionTest, TheCheckpointManagerKeepsAPlayerInTheScene) {
    int built = 0;
    auto& manager = *scene.CreateObject("checkpoints").AddComponent<CheckpointManager1>();
    manager.respawnPoint = &Point({4.0f, 1.0f});
    // The builder counts its calls and sets no position, so the hero can only be at (4, 1) because
    // the manager put it there.
    manager.playerTemplate = [&](engine::Scene& into, GameObject*) -> GameObject& {
        ++built;
        return into.CreateObject("hero");
    };
    Frames(1);
    ASSERT_NE(manager.Player(), nullptr);
    EXPECT_EQ(manager.Player()->Transform().Position(), Vector2(4.0f, 1.0f));
    Frames(3);
    EXPECT_EQ(built, 1);
    scene.Destroy(*manager.Player());
    // Two frames leave room for the destroyed player to go and for its successor to be built.
    Frames(2);
    EXPECT_EQ(built, 2);
}

// One row of the camera table: how to add the component, the speed to give it, and the share of
// the gap it should close in one frame.
struct FollowCase {
    const char* name;
    // Returning the base class lets one test body drive cameras of different types.
    std::function<SmoothFollow&(GameObject&)> add;
    float smoothSpeed;  // 0 keeps the default
    float expectedFraction;
};

// GoogleTest finds this by its name and the argument's namespace, and uses it to show a row in
// messages. Without it a failing row would be printed as raw bytes.
void PrintTo(const FollowCase& c, std::ostream* out) {
    *out << c.name;
}

// Each lambda spells out its return type, as deduction would drop the reference and try to return
// a copy. The last two rows pin the limits: a speed of 3 counts as 1 and lands on the goal, and -1
// counts as 0 and does not move.
const FollowCase FollowCases[] = {
    {"Controller1ByDefault",
     [](GameObject& o) -> SmoothFollow& { return *o.AddComponent<CameraController1>(); }, 0.0f,
     0.2f},
    {"Controller2ByDefault",
     [](GameObject& o) -> SmoothFollow& { return *o.AddComponent<CameraController2>(); }, 0.0f,
     0.125f},
    {"Follow1ByDefault",
     [](GameObject& o) -> SmoothFollow& { return *o.AddComponent<CameraFollow1>(); }, 0.0f, 0.125f},
    {"Follow2ByDefault",
     [](GameObject& o) -> SmoothFollow& { return *o.AddComponent<CameraFollow2>(); }, 0.0f, 0.125f},
    {"SpeedAboveOneJumps",
     [](GameObject& o) -> SmoothFollow& { return *o.AddComponent<CameraController1>(); }, 3.0f,
     1.0f},
    {"NegativeSpeedStays",
     [](GameObject& o) -> SmoothFollow& { return *o.AddComponent<CameraController1>(); }, -1.0f,
     0.0f},
};

class FollowTest : public testing::SampleScene, public ::testing::WithParamInterface<FollowCase> {};

// The gap is 10 in x and -10 in z, so a fraction of 0.2 gives (2, -2) and 0.125 gives (1.25,
// -1.25). Exactly one frame may run: a second would close a part of what is left, and 0.2 would
// then give 3.6.
TEST_P(FollowTest, EachFrameClosesAFractionOfTheGap) {
    const FollowCase& c = GetParam();
    GameObject& target = scene.CreateObject("target");
    target.Transform().SetPosition({10.0f, 0.0f});
    GameObject& camera = scene.CreateObject("camera");
    SmoothFollow& follow = c.add(camera);
    follow.target = &target;
    // Because 0 means the default, a row cannot ask for a speed of exactly 0.
    if (c.smoothSpeed != 0.0f) {
        follow.smoothSpeed = c.smoothSpeed;
    }
    Frames(1);
    const Vector3 position = camera.Transform().Position3();
    EXPECT_NEAR(position.x, 10.0f * c.expectedFraction, 1e-4f);
    EXPECT_NEAR(position.z, -10.0f * c.expectedFraction, 1e-4f) << "the offset's z too";
}

// GoogleTest wants the names of the generated tests to be unique and free of spaces and
// punctuation, so new rows should be named like the present ones.
INSTANTIATE_TEST_SUITE_P(Table, FollowTest, ::testing::ValuesIn(FollowCases),
                         testsupport::ByName());

TEST_F(InteractionTest, ACameraCanTakeThePlayerAsItsTargetAgain) {
    GameObject& player = AddPlayer({3.0f, 0.0f});
    auto& follow = *scene.CreateObject("camera").AddComponent<CameraFollow1>();
    // No frame runs, so the lookup of the player has to happen within this call, and the player
    // must be in the scene before it.
    follow.ResetTarget();
    EXPECT_EQ(follow.target.Get(), &player);
}

}  // namespace
}  // namespace samples
