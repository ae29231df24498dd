/*
 * Runs small scenes through PhysicsWorld2D and checks where bodies end up, which contacts are
 * reported and how queries and time steps behave. The fixture owns the scene, and the world is
 * looked up from it. Objects are built from a shape and a ContactLog, with a Body2D added to those
 * that should move. Most tests then advance the world in steps of 0.02 s, 50 to the second, and
 * read the body's state and the log. Time is shared by the whole program and is therefore reset
 * around each test.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CircleShape2D.h"
#include "engine/physics/IPhysicsContactListener.h"

namespace engine {
namespace {

constexpr int GroundLayer = 3;
constexpr float Step = 0.02f;

// Writes down every contact its object is told about, as "enter:name" / "exit:name".
class ContactLog : public Component, public IPhysicsContactListener {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override {
        events.push_back("enter:" + collision.other.Object().Name());
        // Keeps the normal of the latest collision. It points from the other shape towards this
        // object: landing on the floor gives (0, 1).
        lastNormal = collision.normal;
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        events.push_back("exit:" + collision.other.Object().Name());
    }
    void OnTriggerEnter2D(Shape2D& other) override {
        events.push_back("trigger-enter:" + other.Object().Name());
    }
    void OnTriggerExit2D(Shape2D& other) override {
        events.push_back("trigger-exit:" + other.Object().Name());
    }

    std::vector<std::string> events;
    Vector2 lastNormal;
};

enum class Shape { Box, Circle };

class PhysicsWorld2DTest : public ::testing::Test {
protected:
    // A test may leave the time scale at zero, which would stop the world in the next test that
    // uses the frame loop.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    PhysicsWorld2D& world() { return PhysicsWorld2D::For(scene); }

    // An object at `position` with a box of `size` (or a circle of diameter size.x).
    GameObject& Add(const std::string& name, Vector2 position, Vector2 size,
                    Shape shape = Shape::Box) {
        GameObject& object = scene.CreateObject(name);
        object.Transform().SetLocalPosition(position);
        if (shape == Shape::Box) {
            object.AddComponent<BoxShape2D>()->SetSize(size);
        } else {
            // A circle takes its radius from size.x and ignores size.y.
            object.AddComponent<CircleShape2D>()->SetRadius(size.x * 0.5f);
        }
        // Given to each object made here, since Events reads the log without checking that there
        // is one.
        object.AddComponent<ContactLog>();
        return object;
    }
    Body2D& AddBody(const std::string& name, Vector2 position, Vector2 size,
                    Shape shape = Shape::Box) {
        return *Add(name, position, size, shape).AddComponent<Body2D>();
    }
    // A 20 x 1 floor whose top is at y = 0.
    GameObject& AddGround(float x = 0.0f) {
        // Reaches 10 to either side of `x`, so with the default its left end is at x = -10, where
        // CollisionTest joins a second floor to it.
        GameObject& ground = Add("ground", {x, -0.5f}, {20.0f, 1.0f});
        ground.SetLayer(GroundLayer);
        return ground;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world().Step(Step);
        }
    }
    static std::vector<std::string>& Events(GameObject& object) {
        return object.GetComponent<ContactLog>()->events;
    }

    Scene scene;
};

TEST_F(PhysicsWorld2DTest, AFallingBodyLandsStaysInContactAndRests) {
    AddGround();
    Body2D& body = AddBody("player", {0.0f, 3.0f}, {1.0f, 1.0f});
    Steps(100);
    // The box is 1 high and the floor's top is at 0, so its centre rests at 0.5.
    EXPECT_NEAR(body.Position().y, 0.5f, 1e-3f);
    EXPECT_EQ(body.Velocity().y, 0.0f);
    // One enter and no exit in two seconds: a body at rest must not lose and regain its contact
    // from step to step.
    EXPECT_EQ(Events(body.Object()), std::vector<std::string>{"enter:ground"});
    EXPECT_EQ(body.Object().GetComponent<ContactLog>()->lastNormal, Vector2(0.0f, 1.0f));
    EXPECT_EQ(Events(*scene.Find("ground")), std::vector<std::string>{"enter:player"});
    EXPECT_EQ(world().ContactCount(), 1u);
}

struct CollisionCase {
    const char* name;
    Shape shape;
    Vector2 start;
    Vector2 velocity;
    // Zero lets the body fly straight; 1 is the normal pull.
    float gravityScale;
    // What the body ends at after a second, and whether it touches the wall.
    Vector2 end;
    // Read from the wall's log, because the body's own log also fills with contacts with the
    // floor.
    bool hitsWall;
};

void PrintTo(const CollisionCase& c, std::ostream* out) {
    *out << c.name;
}

// The ground's top is at y = 0; a wall 1 wide and 10 high stands with its left face at x = 3.
const CollisionCase CollisionCases[] = {
    {"RunsIntoTheWallAndStopsThere",
     Shape::Box,
     {0.0f, 0.5f},
     {5.0f, 0.0f},
     1.0f,
     {2.5f, 0.5f},
     true},
    {"SlidesAcrossTheSeamOfTwoFloorBoxes",
     Shape::Box,
     {-13.0f, 0.5f},
     {4.0f, 0.0f},
     1.0f,
     {-9.0f, 0.5f},
     false},
    {"CircleRollsIntoTheWall", Shape::Circle, {0.0f, 0.5f}, {5.0f, 0.0f}, 1.0f, {2.5f, 0.5f}, true},
    {"FallsBesideTheWallWithoutCatching",
     Shape::Box,
     {2.4f, 4.0f},
     {0.0f, 0.0f},
     1.0f,
     {2.4f, 0.5f},
     false},
    {"WithoutGravityFliesStraight",
     Shape::Box,
     {-5.0f, 3.0f},
     {1.0f, 0.0f},
     0.0f,
     {-4.0f, 3.0f},
     false},
};

class CollisionTest : public PhysicsWorld2DTest,
                      public ::testing::WithParamInterface<CollisionCase> {};

// The wall's face is at x = 3 and the body is 1 wide, so it stops with its centre at 2.5 where 5
// units a second would have taken it to 5. The seam case slides from -13 to -9 and must not catch
// on the joint of the two floors at -10. The body falling at 2.4 has its right side at 2.9, which
// leaves a gap of 0.1 to the wall.
TEST_P(CollisionTest, BodiesArePushedOutOfSolidShapes) {
    const CollisionCase& c = GetParam();
    AddGround();
    Add("left-ground", {-20.0f, -0.5f}, {20.0f, 1.0f}).SetLayer(GroundLayer);
    GameObject& wall = Add("wall", {3.5f, 5.0f}, {1.0f, 10.0f});
    Body2D& body = AddBody("body", c.start, {1.0f, 1.0f}, c.shape);
    body.SetVelocity(c.velocity);
    body.SetGravityScale(c.gravityScale);
    Steps(50);
    EXPECT_NEAR(body.Position().x, c.end.x, 1e-3f);
    EXPECT_NEAR(body.Position().y, c.end.y, 1e-3f);
    const bool touched = !Events(wall).empty();
    EXPECT_EQ(touched, c.hitsWall);
    if (c.hitsWall) {
        EXPECT_EQ(body.Velocity().x, 0.0f) << "the velocity into the wall is lost";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CollisionTest, ::testing::ValuesIn(CollisionCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FallCase {
    Shape shape;
    float speed;
    float thickness;
};

// Six speeds by three thicknesses make 18 box cases, and two circles are added. At 200 units a
// second a step covers 4 units, forty times the thinnest ledge, so checking for overlap at the end
// of a step would miss it.
std::vector<FallCase> FallCases() {
    std::vector<FallCase> cases;
    for (float speed : {10.0f, 40.0f, 80.0f, 120.0f, 160.0f, 200.0f}) {
        for (float thickness : {0.1f, 0.2f, 0.4f}) {
            cases.push_back({Shape::Box, speed, thickness});
        }
    }
    cases.push_back({Shape::Circle, 200.0f, 0.1f});
    cases.push_back({Shape::Circle, 40.0f, 0.4f});
    return cases;
}

void PrintTo(const FallCase& c, std::ostream* out) {
    *out << (c.shape == Shape::Box ? "box" : "circle") << " at " << c.speed << " onto "
         << c.thickness;
}

std::string NameOf(const ::testing::TestParamInfo<FallCase>& info) {
    // Test names may not contain a point, so the thickness is written in tenths: 0.1 at speed 200
    // gives BoxAt200PerSecondOnto0_1Thick. Rounding is needed because 0.1f times 10 need not be
    // exactly 1. A thickness that is no whole number of tenths would get a misleading name.
    std::string thickness =
        std::to_string(static_cast<int>(std::lround(info.param.thickness * 10)));
    return std::string(info.param.shape == Shape::Box ? "Box" : "Circle") + "At" +
           std::to_string(static_cast<int>(info.param.speed)) + "PerSecondOnto0_" + thickness +
           "Thick";
}

class FallTest : public PhysicsWorld2DTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallTest, AFastBodyLandsOnAThinLedgeInsteadOfFallingThrough) {
    // A 4-wide ledge whose top is at y = 2, over nothing; a body the player's size starts above
    // it at an odd height, so that a step's move ends anywhere across the ledge.
    const FallCase& c = GetParam();
    // The centre is lowered by half the thickness, which keeps the top at y = 2 for each case.
    Add("ledge", {0.0f, 2.0f - c.thickness * 0.5f}, {4.0f, c.thickness});
    // The circle's height equals its diameter, so one formula gives the height of rest for both:
    // 2.475 for the box and 2.4 for the circle.
    const Vector2 size = c.shape == Shape::Box ? Vector2{0.8f, 0.95f} : Vector2{0.8f, 0.8f};
    Body2D& body = AddBody("player", {0.3f, 7.37f}, size, c.shape);
    body.SetVelocity({0.0f, -c.speed});
    Steps(50);
    EXPECT_NEAR(body.Position().y, 2.0f + size.y * 0.5f, 1e-3f);
    EXPECT_EQ(body.Velocity().y, 0.0f);
    // The body must be stopped upwards and not squeezed out sideways, which could also end the
    // overlap with a ledge this thin.
    EXPECT_NEAR(body.Position().x, 0.3f, 1e-4f);
    EXPECT_EQ(Events(body.Object()), std::vector<std::string>{"enter:ledge"});
}

INSTANTIATE_TEST_SUITE_P(Table, FallTest, ::testing::ValuesIn(FallCases()), NameOf);

TEST_F(PhysicsWorld2DTest, AFastBodyStopsAtAThinWallInsteadOfPassingIt) {
    Add("wall", {3.05f, 5.0f}, {0.1f, 10.0f});
    // At 4 units a step the first step alone would carry the body clean past the wall.
    Body2D& body = AddBody("player", {0.13f, 5.0f}, {0.8f, 0.95f});
    body.SetGravityScale(0.0f);
    body.SetVelocity({200.0f, 0.0f});
    Steps(10);
    // The wall's left face is at 3.05 - 0.05 = 3.0 and the body is 0.8 wide, so its centre stops
    // at 2.6.
    EXPECT_NEAR(body.Position().x, 3.0f - 0.4f, 1e-3f);
    EXPECT_EQ(body.Velocity().x, 0.0f);
}

TEST_F(PhysicsWorld2DTest, AStackOfFiveBoxesStaysStackedAndStill) {
    AddGround();
    std::vector<Body2D*> boxes;
    for (int i = 0; i < 5; ++i) {
        // The centres are 1 apart, so the boxes start out just touching and have nothing to fall.
        boxes.push_back(&AddBody("box" + std::to_string(i), {0.0f, 0.5f + i}, {1.0f, 1.0f}));
    }
    // Five seconds to settle. The first check allows 0.02 for boxes that sink into each other a
    // little; the second measures from the settled places and is stricter.
    Steps(250);
    std::vector<Vector2> settled;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(boxes[i]->Position().x, 0.0f, 1e-4f);
        EXPECT_NEAR(boxes[i]->Position().y, 0.5f + i, 0.02f);
        settled.push_back(boxes[i]->Position());
    }
    // A further second moves none of them beyond float noise.
    for (int step = 0; step < 50; ++step) {
        Steps(1);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NEAR(boxes[i]->Position().x, settled[i].x, 1e-4f);
            ASSERT_NEAR(boxes[i]->Position().y, settled[i].y, 1e-3f);
        }
    }
}

TEST_F(PhysicsWorld2DTest, LayersThatDoNotMeetPassThroughEachOther) {
    AddGround();
    Body2D& body = AddBody("player", {0.0f, 1.0f}, {1.0f, 1.0f});
    body.Object().SetLayer(1);
    // Set before the first step, so that no contact can have begun. The floor would otherwise hold
    // the body at 0.5; here it falls past -1, and the ignored pair is not reported either.
    world().SetLayerCollision(1, GroundLayer, false);
    Steps(50);
    EXPECT_LT(body.Position().y, -1.0f);
    EXPECT_TRUE(Events(body.Object()).empty());
}

TEST_F(PhysicsWorld2DTest, AKinematicBodyIsNeitherPulledNorPushed) {
    AddGround();
    Body2D& platform = AddBody("platform", {-3.0f, 0.25f}, {2.0f, 0.5f});
    // A kinematic body still moves by its own velocity, from -3 to -2 in a second. Its underside
    // touches the floor from the start, so a change in height would betray gravity or a push.
    platform.SetType(BodyType::Kinematic);
    platform.SetVelocity({1.0f, 0.0f});
    Steps(50);
    EXPECT_NEAR(platform.Position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(platform.Position().y, 0.25f, 1e-6f);
}

TEST_F(PhysicsWorld2DTest, TwoDynamicBodiesShareThePush) {
    Body2D& left = AddBody("left", {0.0f, 0.0f}, {1.0f, 1.0f});
    Body2D& right = AddBody("right", {0.8f, 0.0f}, {1.0f, 1.0f});
    for (Body2D* body : {&left, &right}) {
        body->SetGravityScale(0.0f);
    }
    Steps(1);
    // The centres are 0.8 apart and the boxes 1 wide, so they overlap by 0.2. Each gives way by
    // half of that, 0.1, within a single step.
    EXPECT_NEAR(left.Position().x, -0.1f, 1e-4f);
    EXPECT_NEAR(right.Position().x, 0.9f, 1e-4f);
}

struct TriggerCase {
    const char* name;
    Shape triggerShape;
    Vector2 triggerPosition;
    // What the body's log must hold. The body covers y from 1.5 to 2.5: the circle at 2.4 reaches
    // down to 1.9 and is entered, while the box at 3.0 begins exactly at 2.5, and a shared edge is
    // no overlap. The box at 5.5 begins at x = 5, and the body stops with its right side at 5.5,
    // still inside.
    std::vector<std::string> expected;
};

void PrintTo(const TriggerCase& c, std::ostream* out) {
    *out << c.name;
}

// A 1 x 1 body flies along y = 2 from x = -5 to x = 5 in one second.
const TriggerCase TriggerCases[] = {
    {"BoxOnThePathIsEnteredThenLeft",
     Shape::Box,
     {0.0f, 2.0f},
     {"trigger-enter:trigger", "trigger-exit:trigger"}},
    {"CircleOnThePathIsEnteredThenLeft",
     Shape::Circle,
     {0.0f, 2.4f},
     {"trigger-enter:trigger", "trigger-exit:trigger"}},
    {"BoxWhoseEdgeOnlyTouchesThePathIsNotEntered", Shape::Box, {0.0f, 3.0f}, {}},
    {"BoxAtTheEndIsEnteredAndNotLeft", Shape::Box, {5.5f, 2.0f}, {"trigger-enter:trigger"}},
};

class TriggerTest : public PhysicsWorld2DTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, EnterAndExitFollowTheOverlap) {
    const TriggerCase& c = GetParam();
    GameObject& trigger = Add("trigger", c.triggerPosition, {1.0f, 1.0f}, c.triggerShape);
    trigger.GetComponent<Shape2D>()->SetIsTrigger(true);
    Body2D& body = AddBody("body", {-5.0f, 2.0f}, {1.0f, 1.0f});
    body.SetGravityScale(0.0f);
    body.SetVelocity({10.0f, 0.0f});
    Steps(50);
    EXPECT_EQ(Events(body.Object()), c.expected);
    EXPECT_NEAR(body.Position().x, 5.0f, 1e-3f) << "a trigger never blocks";
    std::vector<std::string> mirrored;
    // Takes a copy, as replace changes the string. The part after the colon is exchanged, so
    // "trigger-enter:trigger" becomes "trigger-enter:body", which is what the other side should
    // have logged.
    for (std::string event : c.expected) {
        mirrored.push_back(event.replace(event.find(':') + 1, std::string::npos, "body"));
    }
    EXPECT_EQ(Events(trigger), mirrored) << "both sides are told";
}

INSTANTIATE_TEST_SUITE_P(Table, TriggerTest, ::testing::ValuesIn(TriggerCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The shapes overlap from the start and one is a trigger, yet without a Body2D on either side no
// contact is made or reported.
TEST_F(PhysicsWorld2DTest, ShapesWithoutABodyNeverMeet) {
    GameObject& a = Add("a", {0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject& b = Add("b", {0.5f, 0.0f}, {2.0f, 2.0f});
    b.GetComponent<Shape2D>()->SetIsTrigger(true);
    Steps(2);
    EXPECT_TRUE(Events(a).empty());
    EXPECT_EQ(world().ContactCount(), 0u);
}

TEST_F(PhysicsWorld2DTest, DisablingAShapeEndsItsContactsAtOnce) {
    AddGround();
    Body2D& body = AddBody("player", {0.0f, 0.5f}, {1.0f, 1.0f});
    Steps(1);
    ASSERT_EQ(Events(body.Object()), std::vector<std::string>{"enter:ground"});
    // No step follows: turning the object off has to send the exit and drop the contact by itself.
    scene.Find("ground")->SetActive(false);
    EXPECT_EQ(Events(body.Object()), (std::vector<std::string>{"enter:ground", "exit:ground"}));
    EXPECT_EQ(world().ContactCount(), 0u);
}

// Destroys whatever trigger it enters, as a pickup collected by the player does.
class Collector : public Component, public IPhysicsContactListener {
public:
    void OnTriggerEnter2D(Shape2D& other) override {
        ++collected;
        // Called while the world is reporting contacts, so the world has to cope with a shape
        // being destroyed in the middle of a step.
        GetScene().Destroy(other.Object());
    }
    int collected = 0;
};

TEST_F(PhysicsWorld2DTest, AListenerMayDestroyWhatItTouches) {
    // The first two coins overlap each other, so the player can touch both at once. Three
    // collected in the end means that none is missed and none is counted twice.
    for (float x : {1.0f, 1.2f, 3.0f}) {
        Add("coin", {x, 0.0f}, {0.5f, 0.5f}, Shape::Circle)
            .GetComponent<Shape2D>()
            ->SetIsTrigger(true);
    }
    Body2D& body = AddBody("player", {0.0f, 0.0f}, {1.0f, 1.0f});
    body.SetGravityScale(0.0f);
    body.SetVelocity({5.0f, 0.0f});
    auto* collector = body.Object().AddComponent<Collector>();
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        // Removes the destroyed objects between steps, after the world has finished with them.
        scene.FlushDestroyed();
    }
    EXPECT_EQ(collector->collected, 3);
    EXPECT_EQ(scene.Find("coin"), nullptr);
}

TEST_F(PhysicsWorld2DTest, OverlapQueriesFilterByLayerAndTriggers) {
    GameObject& ground = AddGround();
    GameObject& coin = Add("coin", {3.0f, 1.0f}, {1.0f, 1.0f}, Shape::Circle);
    coin.GetComponent<Shape2D>()->SetIsTrigger(true);
    const std::uint32_t groundMask = PhysicsWorld2D::LayerBit(GroundLayer);
    // The circle reaches 0.05 below the floor's top and hits it. Raised by 0.1 on the next line it
    // ends 0.05 above and misses.
    EXPECT_EQ(world().OverlapCircle({0.0f, 0.05f}, 0.1f, groundMask),
              ground.GetComponent<Shape2D>());
    EXPECT_EQ(world().OverlapCircle({0.0f, 0.15f}, 0.1f, groundMask), nullptr) << "just above";
    EXPECT_EQ(world().OverlapCircle({0.0f, 0.05f}, 0.1f, PhysicsWorld2D::LayerBit(1)), nullptr);
    EXPECT_EQ(world().OverlapPoint({3.0f, 1.0f}), nullptr) << "triggers are left out by default";
    EXPECT_EQ(world().OverlapPoint({3.0f, 1.0f}, PhysicsWorld2D::AllLayers, QueryTriggers::Include),
              coin.GetComponent<Shape2D>());
    // This box covers both the floor and the coin, and the single result is the floor, which was
    // added first.
    EXPECT_EQ(world().OverlapBox({3.0f, 0.0f}, {8.0f, 3.0f}, PhysicsWorld2D::AllLayers,
                                 QueryTriggers::Include),
              ground.GetComponent<Shape2D>());
    // A circle of radius 1 around (3, 0.5) reaches the floor below and the coin above, and
    // OverlapCircleAll returns both.
    EXPECT_EQ(
        world()
            .OverlapCircleAll({3.0f, 0.5f}, 1.0f, PhysicsWorld2D::AllLayers, QueryTriggers::Include)
            .size(),
        2u);
}

TEST_F(PhysicsWorld2DTest, FrameTimeIsSpentInFixedSteps) {
    std::vector<float> steps;
    world().OnFixedStep.Subscribe([&](float seconds) { steps.push_back(seconds); });
    // 0.05 s holds two steps of 0.02 with 0.01 left over. The next 0.01 fills that up to a third
    // step.
    world().Advance(0.05f);
    EXPECT_EQ(steps.size(), 2u) << "0.01 s is carried over";
    world().Advance(0.01f);
    EXPECT_EQ(steps.size(), 3u);
    // Ten seconds would be 500 steps. The world runs MaxStepsPerFrame of them and forgets the
    // rest, or the call with 0 below would go on catching up.
    world().Advance(10.0f);
    EXPECT_EQ(steps.size(), 3u + PhysicsWorld2D::MaxStepsPerFrame) << "a stall is dropped";
    world().Advance(0.0f);
    // Negative time must neither run a step nor undo one.
    world().Advance(-1.0f);
    EXPECT_EQ(steps.size(), 3u + PhysicsWorld2D::MaxStepsPerFrame);
    EXPECT_EQ(steps.front(), PhysicsWorld2D::DefaultFixedStep);
}

TEST_F(PhysicsWorld2DTest, TheWorldStepsInTheFrameLoopAndStopsAtTimeScaleZero) {
    Body2D& body = AddBody("player", {0.0f, 10.0f}, {1.0f, 1.0f});
    FrameLoop loop(scene);
    // The world is never stepped directly here; the fall shows that the frame loop does it.
    loop.Step(0.1f);
    const float fallen = body.Position().y;
    EXPECT_LT(fallen, 10.0f);
    // At scale zero a frame brings the world no time, so the body hangs exactly where it was,
    // though it still has speed.
    Time::SetTimeScale(0.0f);
    loop.Step(0.1f);
    EXPECT_EQ(body.Position().y, fallen);
}

TEST_F(PhysicsWorld2DTest, OutOfRangeSettingsAreRefused) {
    // Neither zero nor five seconds is accepted, and a refused value leaves the old step in place.
    world().SetFixedStep(0.0f);
    world().SetFixedStep(5.0f);
    EXPECT_EQ(world().FixedStep(), PhysicsWorld2D::DefaultFixedStep);
    // A mask has 32 bits, so layers run from 0 to 31. Switching off a pair with layer 40 has no
    // effect, and LayerBit(32) gives an empty mask, where shifting a 32-bit value that far would
    // be undefined.
    world().SetLayerCollision(40, 0, false);
    EXPECT_TRUE(world().LayersCollide(40, 0));
    EXPECT_EQ(PhysicsWorld2D::LayerBit(32), 0u);
}

}  // namespace
}  // namespace engine
