/*
 * Checks that tap effects are taken from a pool, play where they are placed and return by
 * themselves once their burst is over. The fixture builds a pool from a particle template, and the
 * tests compare two views of it: the pool's own free count and the number of active child objects.
 * Further tests put an OnTapParticleSetter on the same pool and feed it pointer presses while time
 * runs, while it is paused and under a full-screen ad.
 */
#include "pages/ParticlePool.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ads/sdk/AdScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "pages/OnTapParticleSetter.h"
#include "tests/pages/FrameFixture.h"
#include "tests/support/CaseNames.h"

namespace catalogue {
namespace {

class ParticlePoolTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        pool = &MakePool(Particle::TapEffect());
    }

    // The particle template is set while the object is being instantiated, because the pool has
    // already prepared its particles when Instantiate() returns. The scene owns the result.
    ParticlePool& MakePool(engine::ObjectTemplate particleTemplate) {
        engine::GameObject& object = scene.Instantiate(
            [particleTemplate](engine::Scene& inScene,
                               engine::GameObject* parent) -> engine::GameObject& {
                engine::GameObject& root = inScene.CreateObject("particles", parent);
                root.AddComponent<ParticlePool>()->particleTemplate = particleTemplate;
                return root;
            });
        return *object.GetComponent<ParticlePool>();
    }
    std::size_t ActiveParticles() const {
        std::size_t active = 0;
        for (std::size_t i = 0; i < pool->Object().ChildCount(); ++i) {
            active += pool->Object().Child(i).ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    // Frames until a burst of the tap effect has ended.
    int BurstFrames() const {
        // The lifetime is read from the first child, so the pool must have one. The division
        // rounds down and one frame is added, so the burst is surely over: a lifetime of 2.5
        // frames gives 3.
        const float lifetime =
            pool->Object().Child(0).GetComponent<engine::ParticleEmitter>()->Burst().lifetime;
        return static_cast<int>(lifetime / FrameSeconds) + 1;
    }

    ParticlePool* pool = nullptr;
};

TEST_F(ParticlePoolTest, PreparesFiveInactiveParticles) {
    EXPECT_EQ(pool->Object().ChildCount(), 5u);
    EXPECT_EQ(pool->FreeCount(), 5u);
    EXPECT_EQ(ActiveParticles(), 0u);
}

TEST_F(ParticlePoolTest, MakesASixthWhenFiveArePlayingAndReusesAllSixAfterwards) {
    std::set<Particle*> taken;
    for (int i = 0; i < 6; ++i) {
        Particle* particle = pool->GetFreeParticle();
        ASSERT_NE(particle, nullptr);
        particle->EnableOnPosition({100.0f * static_cast<float>(i), 300});
        taken.insert(particle);
    }
    // A set drops duplicates, so six entries mean that no playing particle was handed out twice.
    EXPECT_EQ(taken.size(), 6u);
    EXPECT_EQ(pool->Object().ChildCount(), 6u);
    EXPECT_EQ(ActiveParticles(), 6u);

    Frames(BurstFrames());  // every burst ends and comes back
    EXPECT_EQ(ActiveParticles(), 0u);
    EXPECT_EQ(pool->FreeCount(), 6u);

    std::set<Particle*> reused;
    for (int i = 0; i < 6; ++i) {
        // Taking a particle is enough to remove it from the free ones, even if it is never played.
        // Six calls must therefore return the same six objects, and no seventh child is made.
        reused.insert(pool->GetFreeParticle());
    }
    EXPECT_EQ(reused, taken);
    EXPECT_EQ(pool->Object().ChildCount(), 6u);
}

TEST_F(ParticlePoolTest, BurstStartedBeforeAPauseStillReturnsToThePool) {
    pool->GetFreeParticle()->EnableOnPosition({100, 100});
    // The scale drops to zero after the burst has begun. The particle still comes back within the
    // usual number of frames, so its end must not depend on scaled time.
    engine::Time::SetTimeScale(0.0f);
    Frames(BurstFrames());
    EXPECT_EQ(pool->FreeCount(), 5u);
    EXPECT_EQ(ActiveParticles(), 0u);
}

TEST_F(ParticlePoolTest, ParticlePlaysWhereItIsPlaced) {
    Particle* particle = pool->GetFreeParticle();
    particle->EnableOnPosition({250, 700});
    EXPECT_EQ(particle->Transform().Position(), (engine::Vector2{250, 700}));
    EXPECT_TRUE(particle->GetComponent<engine::ParticleEmitter>()->IsPlaying());
}

TEST_F(ParticlePoolTest, TemplateWithoutParticleYieldsNoneInsteadOfCrashing) {
    // The template makes an object without a Particle component. The pool then keeps nothing as
    // free, and callers get null, which they have to check for.
    ParticlePool& broken =
        MakePool([](engine::Scene& inScene, engine::GameObject* parent) -> engine::GameObject& {
            return inScene.CreateObject("plain", parent);
        });
    EXPECT_EQ(broken.FreeCount(), 0u);
    EXPECT_EQ(broken.GetFreeParticle(), nullptr);
}

// A time scale and the number of particles that should be active after one press under it.
struct TapCase {
    const char* name;
    float timeScale;
    std::size_t particles;
};

class OnTapParticleSetterTest : public ParticlePoolTest,
                                public ::testing::WithParamInterface<TapCase> {};

TEST_P(OnTapParticleSetterTest, TapPlaysAParticleUnlessTheGameIsPaused) {
    scene.CreateObject("taps").AddComponent<OnTapParticleSetter>()->particlePool = pool;
    engine::Time::SetTimeScale(GetParam().timeScale);

    engine::Input::PressPointer({400, 900});
    Frames(1);
    EXPECT_EQ(ActiveParticles(), GetParam().particles);
    Frames(1);  // held, not pressed again
    // No particle may get lost: 4 free and 1 active while running, 5 free and 0 active while
    // paused.
    EXPECT_EQ(pool->FreeCount() + ActiveParticles(), 5u);
    EXPECT_EQ(pool->Object().ChildCount(), 5u);
}

TEST_F(ParticlePoolTest, ATapOnAFullScreenAdPlaysNoParticle) {
    scene.CreateObject("taps").AddComponent<OnTapParticleSetter>()->particlePool = pool;
    sdk::AdScreen& ads = sdk::AdScreen::Create(scene);
    // The time scale is left alone here, so it is the ad and not a pause that has to hold the
    // particle back. Without a presented ad the check below would prove nothing.
    ASSERT_TRUE(ads.Present(sdk::FullScreenAd{}));

    engine::Input::PressPointer({400, 900});
    Frames(1);
    EXPECT_EQ(ActiveParticles(), 0u) << "a burst over the ad";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OnTapParticleSetterTest,
                         ::testing::Values(TapCase{"Running", 1.0f, 1u},
                                           TapCase{"Paused", 0.0f, 0u}),
                         testsupport::ByName());

}  // namespace
}  // namespace catalogue
