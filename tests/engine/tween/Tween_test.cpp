/*
 * Plays single tweens in fixed time steps and checks the value written, the callbacks and the
 * state of the handle. A tween reads its start value through a getter when it begins and writes
 * through a setter as the tween manager ticks it, so it plays on when the returned handle is
 * dropped. Further tests aim tweens at a component and a rectangle, and cover destroyed targets,
 * throwing callbacks and tweens made or killed in the middle of a tick.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/UnhandledExceptions.h"
#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

using TweenTest = TweenTestFixture;

// Tweens made here point back at the object, so it must neither move nor go away while they can
// still tick.
struct Value {
    float current = 0.0f;
    Tween To(float end, float duration) {
        return Tween::Float([this] { return current; }, [this](float v) { current = v; }, end,
                            duration);
    }
};

TEST_F(TweenTest, PlaysFromTheNextTickStartingWhereTheValueStandsThen) {
    Value value{2.0f};
    std::vector<std::string> calls;
    Tween tween = value.To(10.0f, 1.0f)
                      .OnStart([&] { calls.push_back("start"); })
                      .OnUpdate([&] { calls.push_back("update"); })
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    EXPECT_TRUE(tween.IsPlaying());
    value.current = 4.0f;  // changed before the first tick: the tween starts from here
    Tick(0.25f);
    // A quarter of the way from 4 to 10: 4 + 0.25 * 6 = 5.5.
    EXPECT_FLOAT_EQ(value.current, 5.5f);
    // Only 0.75 s are left, so the surplus is dropped and the value stops at 10. This last tick
    // still sends an update before complete and kill.
    Tick(1.0f);
    EXPECT_FLOAT_EQ(value.current, 10.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    Value scaled;
    Value unscaled;
    scaled.To(1.0f, 1.0f);
    unscaled.To(1.0f, 1.0f).SetUpdate(TweenClock::Unscaled);
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.5f);
    // The fixture's Tick passes one delta for both clocks. Here they must differ, 0 scaled and 0.5
    // unscaled, so the manager is called directly.
    TweenManager::Instance().Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
    EXPECT_FLOAT_EQ(scaled.current, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.current, 0.5f);
}

TEST_F(TweenTest, KillRunsOnKillOnceAndCompletesOnlyWhenAsked) {
    struct Case {
        Complete complete;
        float delay;
        float expectedValue;
        int expectedCompletes;
    };
    const Case cases[] = {
        {Complete::No, 0.0f, 0.5f, 0},
        {Complete::Yes, 0.0f, 1.0f, 1},
        {Complete::Yes, 5.0f, 1.0f, 1},  // still waiting for its delay: jumps to the end anyway
        {Complete::No, 5.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.complete));
        Value value;
        int completes = 0;
        int kills = 0;
        Tween tween =
            value.To(1.0f, 1.0f).SetDelay(c.delay).OnComplete([&] { ++completes; }).OnKill([&] {
                ++kills;
            });
        Tick(0.5f);
        tween.Kill(c.complete);
        // This must not complete a tween that the first Kill has ended: in the first case the
        // value stays at 0.5 and completes at 0.
        tween.Kill(Complete::Yes);
        Tick(1.0f);
        EXPECT_FLOAT_EQ(value.current, c.expectedValue);
        EXPECT_EQ(completes, c.expectedCompletes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween.IsActive());
        // Each case leaves the tween inactive; IsComplete is what tells a finished tween from one
        // that was cut short.
        EXPECT_EQ(tween.IsComplete(), c.expectedCompletes == 1);
    }
}

TEST_F(TweenTest, DelayPostponesTheStart) {
    Value value{1.0f};
    int starts = 0;
    value.To(3.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Tick(0.25f);
    EXPECT_EQ(starts, 0);
    // Changed during the delay. The start is read once the delay is over, so the tween runs from 2
    // to 3 and 0.25 s of it give 2.25. The part of the tick beyond the delay counts as playing
    // time.
    value.current = 2.0f;
    Tick(0.5f);  // 0.25 s into the tween
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value.current, 2.25f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteOnce) {
    struct Sample {
        float time;
        float restart;
        float yoyo;
    };
    // Times count from the start, and each tick passes the difference. At 1.25 s the second pass
    // is a quarter done: 2.5 when it restarts from 0, 10 - 2.5 = 7.5 when it returns. The third
    // pass runs forward for both types, so both end at 10.
    const Sample samples[] = {
        {0.5f, 5.0f, 5.0f}, {1.25f, 2.5f, 7.5f}, {2.5f, 5.0f, 5.0f}, {3.0f, 10.0f, 10.0f}};
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(static_cast<int>(type));
        Value value;
        int completes = 0;
        Tween tween = value.To(10.0f, 1.0f).SetLoops(3, type).OnComplete([&] { ++completes; });
        float now = 0.0f;
        for (const Sample& sample : samples) {
            Tick(sample.time - now);
            now = sample.time;
            EXPECT_FLOAT_EQ(value.current, type == LoopType::Restart ? sample.restart : sample.yoyo)
                << "at " << sample.time;
        }
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingAndCompletesAtTheEndOfItsLoop) {
    Value value;
    int completes = 0;
    Tween tween =
        value.To(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // 21 ticks of 0.5 s make ten full passes and half of the eleventh. After an even number of
    // passes the value is rising again.
    for (int i = 0; i < 21; ++i) {
        Tick(0.5f);
    }
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(value.current, 5.0f);  // 10.5 s: forward again, halfway
    Tick(0.25f);
    EXPECT_FLOAT_EQ(value.current, 7.5f);
    // With endless loops the tween completes only when asked to. The kill jumps to the end of the
    // pass under way, a forward one here, hence 10.
    tween.Kill(Complete::Yes);
    EXPECT_FLOAT_EQ(value.current, 10.0f);
    EXPECT_EQ(completes, 1);
}

// The number of writes is kept in a variable outside the component, so it can still be read after
// the component has been destroyed. Tween::Alpha works through Alpha and SetAlpha.
class Fader : public Component {
public:
    explicit Fader(int& writes) : _writes(writes) {}
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) {
        _alpha = alpha;
        ++_writes;
    }

private:
    int& _writes;
    float _alpha = 0.0f;
};

TEST_F(TweenTest, DestroyedTargetStopsTheTweenBeforeItIsTouched) {
    Scene scene;
    GameObject& object = scene.CreateObject("panel");
    int writes = 0;
    Fader* fader = object.AddComponent<Fader>(writes);
    int kills = 0;
    Tween tween = Tween::Alpha(*fader, 1.0f, 1.0f).OnKill([&] { ++kills; });
    Tick(0.5f);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0.5f);
    EXPECT_EQ(writes, 1);
    scene.Destroy(object);
    scene.FlushDestroyed();  // the fader's memory is gone now
    Tick(0.25f);
    // A second tick, to show that the kill callback does not run again.
    Tick(0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenTest, AlphaStaysInRangeUnderAnOvershootingEase) {
    Value alpha;
    Value plain;
    Tween::Alpha([&] { return alpha.current; }, [&](float a) { alpha.current = a; }, 1.0f, 1.0f)
        .SetEase(Ease::OutBack);
    plain.To(1.0f, 1.0f).SetEase(Ease::OutBack);
    // OutBack is about 1.064 at this point. The plain tween proves that the overshoot happens,
    // while the alpha tween has to stop at 1.
    Tick(0.75f);
    EXPECT_GT(plain.current, 1.0f);
    EXPECT_FLOAT_EQ(alpha.current, 1.0f);
}

TEST_F(TweenTest, CurveEasesTheProgress) {
    Value value;
    // Key times are progress, not seconds. After 0.5 s of 2 s the progress is 0.25 and the curve
    // gives 0.5, so the value is 5. At 1.25 s the progress is 0.625, on the flat part, so the
    // value is 10 before the tween is over.
    value.To(10.0f, 2.0f)
        .SetEase(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}},
                                AnimationCurve::Interpolation::Linear));
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value.current, 5.0f);
    Tick(0.75f);
    EXPECT_FLOAT_EQ(value.current, 10.0f);
}

TEST_F(TweenTest, AnchoredPositionTweensMoveTheRectangle) {
    Scene scene;
    RectTransform& rect = scene.CreateObject("view").Transform();
    rect.SetAnchoredPosition({-100.0f, 40.0f});
    // Two tweens share the rectangle, so each must leave the other axis alone. After 0.25 s x has
    // done a quarter of its way, -100 to -75, and y half of its shorter one, 40 to 20.
    Tween::AnchoredPositionX(rect, 0.0f, 1.0f);
    Tween::AnchoredPositionY(rect, 0.0f, 0.5f);
    Tick(0.25f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-75.0f, 20.0f));
    Tick(1.0f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0f, 0.0f));
    Tween::AnchoredPosition(rect, {10.0f, -10.0f}, 1.0f);
    Tick(0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(5.0f, -5.0f));
}

TEST_F(TweenTest, PausedTweenWaitsUntilPlayed) {
    Value value;
    Tween tween = value.To(1.0f, 1.0f);
    tween.Pause();
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value.current, 0.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Paused time is not made up: 1 s has been ticked in all, but the value only gets to 0.5.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value.current, 0.5f);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensDuringATick) {
    Value first;
    Value later;
    Value spawned;
    std::vector<std::string> order;
    // Declared ahead of the callback that captures it and filled afterwards. That works because
    // the callback first runs in Tick, when the handle is set.
    Tween victim;
    int victimKills = 0;
    first.To(1.0f, 0.5f)
        .OnUpdate([&] {
            order.push_back("first");
            victim.Kill();
        })
        .OnComplete([&] { spawned.To(1.0f, 1.0f); });
    victim = later.To(1.0f, 1.0f).OnUpdate([&] { order.push_back("later"); }).OnKill([&] {
        ++victimKills;
    });
    // The first tween updates and kills the victim before its turn in this same tick, then
    // completes and spawns another. That leaves the spawned tween as the only active one.
    Tick(0.5f);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_EQ(victimKills, 1);
    EXPECT_FLOAT_EQ(later.current, 0.0f);
    EXPECT_FLOAT_EQ(spawned.current, 0.0f) << "a tween made during a tick waits for the next";
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(spawned.current, 0.5f);
}

TEST_F(TweenTest, ThrowingCallbackIsReportedAndTheTweenCarriesOn) {
    std::vector<std::string> reported;
    UnhandledExceptions::SetReporter(
        [&](const std::exception& error) { reported.push_back(error.what()); });
    Value value;
    int kills = 0;
    value.To(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("broken handler"); }).OnKill([&] {
        ++kills;
    });
    Tick(0.5f);
    Tick(0.5f);
    // The reporter is a global hook that refers to a local vector, so it must be cleared before
    // the test returns.
    UnhandledExceptions::SetReporter(nullptr);
    // One report per tick: the exception stops neither the later ticks nor the value, and the
    // tween still ends with its kill callback.
    EXPECT_EQ(reported, (std::vector<std::string>{"broken handler", "broken handler"}));
    EXPECT_FLOAT_EQ(value.current, 1.0f);
    EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace engine
