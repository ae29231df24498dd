/*
 * Plays bursts of particles through a frame loop and checks what they draw, how long they live and
 * when the stop event fires. The fixture creates one emitter, counts its stop events and can draw
 * it into a fresh list at any moment. A test sets the burst, calls Play and then steps frames. The
 * clock is shared state, and one test sets its scale to zero, so it is reset before and after each
 * test.
 */
#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/core/FrameDemand.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// An emitter at (500, 800); frames of 1/8 s so ages add up exactly.
class ParticleEmitterTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 0.125f;

    void SetUp() override {
        Time::Reset();
        GameObject& object = scene.CreateObject("burst");
        object.Transform().SetAnchoredPosition({500, 800});
        emitter = object.AddComponent<ParticleEmitter>();
        emitter->OnStopped.Subscribe([this] { ++stops; });
    }
    void TearDown() override { Time::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(FrameSeconds);
        }
    }
    DrawList Drawn() const {
        DrawList list;
        emitter->Draw(list, 1.0f);
        return list;
    }

    Scene scene;
    FrameLoop loop{scene};
    ParticleEmitter* emitter = nullptr;
    int stops = 0;
};

TEST_F(ParticleEmitterTest, BurstDrawsOneQuadPerParticleAndStopsOnceWhenTheLastDies) {
    emitter->SetBurst({.count = 4, .lifetime = 0.5f});
    emitter->Play();
    EXPECT_TRUE(emitter->IsPlaying());
    // Four particles with four corners each, drawn right after Play and before any frame has
    // passed.
    EXPECT_EQ(Drawn().Vertices().size(), 16u);

    // Three frames make 0.375 s of the 0.5 s lifetime. The fourth reaches 0.5 exactly, and a
    // particle whose age equals its lifetime is dead.
    Frames(3);
    EXPECT_EQ(emitter->AliveCount(), 4u);
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(FrameDemand::Take()) << "a burst in flight keeps a resting window's frames coming";

    Frames(1);
    // The frame in which the last particle dies no longer asks for another one.
    EXPECT_FALSE(FrameDemand::Take());
    EXPECT_EQ(emitter->AliveCount(), 0u);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(Drawn().Vertices().empty());

    Frames(3);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleEmitterTest, PlayAgainRestartsTheBurst) {
    emitter->SetBurst({.count = 2, .lifetime = 0.5f});
    emitter->Play();
    Frames(3);
    // Restarts at 0.375 s. Three frames later the first burst would be 0.75 s old, so the two
    // living particles belong to the second. The interrupted burst raises no stop event, which
    // leaves one in total.
    emitter->Play();
    Frames(3);
    EXPECT_EQ(emitter->AliveCount(), 2u);
    Frames(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleEmitterTest, SizeAlphaAndMotionFollowTheParticlesLife) {
    emitter->SetBurst({.count = 1,
                       .lifetime = 0.5f,
                       .minSpeed = 80.0f,
                       .maxSpeed = 80.0f,
                       .directionDegrees = 0.0f,
                       .spreadDegrees = 0.0f,
                       .gravity = {0.0f, -100.0f},
                       .startSize = 20.0f,
                       .endSize = 0.0f,
                       .startAlpha = 1.0f,
                       .endAlpha = 0.0f});
    emitter->SetColor({1.0f, 0.0f, 0.0f, 0.8f});
    emitter->Play();
    Frames(2);  // half its life

    const DrawList list = Drawn();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Vertices 0 and 2 are opposite corners of the quad, enough to get both its size and its
    // centre.
    const Vector2 bottomLeft = list.Vertices()[0].position;
    const Vector2 topRight = list.Vertices()[2].position;
    EXPECT_FLOAT_EQ(topRight.x - bottomLeft.x, 10.0f);
    EXPECT_FLOAT_EQ(topRight.y - bottomLeft.y, 10.0f);
    const Vector2 centre = (bottomLeft + topRight) * 0.5f;
    EXPECT_NEAR(centre.x, 500.0f + 80.0f * 0.25f, 1e-3f);  // flies right at its speed
    EXPECT_LT(centre.y, 800.0f);                           // and falls
    // Halfway through life the alpha has gone from 1 to 0.5, and it multiplies the colour's own
    // 0.8 to give 0.4.
    EXPECT_EQ(list.Vertices()[0].color, (Color{1.0f, 0.0f, 0.0f, 0.4f}));
}

struct ClockCase {
    const char* name;
    ParticleClock clock;
    bool stopsWhilePaused;
};

class ParticleClockTest : public ParticleEmitterTest,
                          public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ParticleClockTest, OnlyUnscaledBurstsRunAtTimeScaleZero) {
    emitter->SetBurst({.count = 3, .lifetime = 0.25f});
    emitter->SetClock(GetParam().clock);
    emitter->Play();
    Time::SetTimeScale(0.0f);
    // The lifetime is two frames long, so four are ample for the unscaled burst to end. The scaled
    // one does not age at all and is still playing.
    Frames(4);
    EXPECT_EQ(stops, GetParam().stopsWhilePaused ? 1 : 0);
    EXPECT_EQ(emitter->IsPlaying(), !GetParam().stopsWhilePaused);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ParticleClockTest,
                         ::testing::Values(ClockCase{"Scaled", ParticleClock::Scaled, false},
                                           ClockCase{"Unscaled", ParticleClock::Unscaled, true}),
                         testsupport::ByName());

TEST_F(ParticleEmitterTest, LetsTouchesThrough) {
    EXPECT_FALSE(emitter->RaycastTarget());
}

}  // namespace
}  // namespace engine
