/*
 * Feeds sequences of tweens with fixed time steps and checks values, callback order and lifetime.
 * Build makes one timeline on the fixture's three values, whose callbacks append names to events;
 * that list is then compared with FullRun or a shorter one. The remaining tests build small
 * sequences around local values. Time passes only through Tick, and a sequence takes no more
 * tweens once it has started, so each one is put together before its first tick.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

// The tween's getter and setter hold this object's address, so a Value must stay in place and
// outlive its tween. Assigning a new value to it is fine.
struct Value {
    float current = 0.0f;
    Tween To(float end, float duration) {
        return Tween::Float([this] { return current; }, [this](float v) { current = v; }, end,
                            duration);
    }
};

using Events = std::vector<std::string>;

// a: 0..1 s, b: 0.5..1.5 s (inserted at 0.25 with its own 0.25 s delay), c joined to b: 0.5..0.75
// s, a callback at 0.25 s, an interval to 2 s and a callback there.
class SequenceTest : public TweenTestFixture {
protected:
    // Appending works from the current end: b ends at 1.5 s, so the 0.5 s interval runs to 2 s and
    // the appended callback lands there. InsertCallback takes a time on the timeline instead, so
    // it can be called last and still run first.
    Sequence Build() {
        Sequence sequence = Sequence::Create();
        sequence.Append(a.To(1.0f, 1.0f).OnKill([this] { events.push_back("a killed"); }))
            .Insert(0.25f, b.To(1.0f, 1.0f).SetDelay(0.25f))
            .Join(c.To(1.0f, 0.25f))
            .AppendInterval(0.5f)
            .AppendCallback([this] { events.push_back("end callback"); })
            .InsertCallback(0.25f, [this] { events.push_back("quarter callback"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("killed"); });
        return sequence;
    }

    Value a;
    Value b;
    Value c;
    Events events;
};

// Completion first, then the kill callbacks: nested tweens before their sequence.
const Events FullRun{"quarter callback", "end callback", "complete", "a killed", "killed"};

TEST_F(SequenceTest, PlaysAppendedInsertedAndJoinedTweensOnTime) {
    struct Step {
        float delta;
        float a;
        float b;
        float c;
        Events events;
    };
    // At 0.75 s in total, b has run 0.25 s of its one second and c has just ended. The third step
    // jumps from 0.75 s to 1.75 s, past the ends of a and b, yet the callback at 2 s is not due.
    const Step steps[] = {
        {0.25f, 0.25f, 0.0f, 0.0f, {"quarter callback"}},
        {0.5f, 0.75f, 0.25f, 1.0f, {"quarter callback"}},
        {1.0f, 1.0f, 1.0f, 1.0f, {"quarter callback"}},
        {0.25f, 1.0f, 1.0f, 1.0f, FullRun},
    };
    Sequence sequence = Build();
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    float now = 0.0f;
    for (const Step& step : steps) {
        now += step.delta;
        SCOPED_TRACE(now);
        Tick(step.delta);
        EXPECT_FLOAT_EQ(a.current, step.a);
        EXPECT_FLOAT_EQ(b.current, step.b);
        EXPECT_FLOAT_EQ(c.current, step.c);
        EXPECT_EQ(events, step.events);
    }
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, EveryStepPlanEndsTheSameWithEachCallbackOnce) {
    // The 5 s step runs far past the end at 2 s; the other plans add up to exactly 2 s. The zero
    // steps at 0.5 s must neither move time nor repeat the callback of 0.25 s.
    const std::vector<std::vector<float>> plans = {
        {5.0f}, {1.9f, 0.1f}, std::vector<float>(16, 0.125f), {0.5f, 0.0f, 0.0f, 1.5f}};
    for (const auto& plan : plans) {
        SCOPED_TRACE(plan.size());
        // The previous plan's sequence has ended by now, so resetting the shared values disturbs
        // no live tween.
        a = b = c = {};
        events.clear();
        Sequence sequence = Build();
        for (float delta : plan) {
            Tick(delta);
        }
        EXPECT_EQ(events, FullRun);
        EXPECT_FLOAT_EQ(a.current + b.current + c.current, 3.0f);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, KillEndsWithOneKillCallbackAndCompletesOnlyWhenAsked) {
    struct Case {
        Complete complete;
        float a;
        float b;
        Events events;
    };
    const Case cases[] = {
        {Complete::No, 0.75f, 0.25f, {"quarter callback", "a killed", "killed"}},
        {Complete::Yes, 1.0f, 1.0f, FullRun},
    };
    // The loop's c hides the fixture's Value of that name, so only a and b are reset and compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.complete));
        a = b = {};
        events.clear();
        Sequence sequence = Build();
        Tick(0.75f);
        sequence.Kill(c.complete);
        // A second Kill, even one that asks for completion, must add no event and move no value,
        // and neither must the time passed after it.
        sequence.Kill(Complete::Yes);
        Tick(2.0f);
        EXPECT_FLOAT_EQ(a.current, c.a);
        EXPECT_FLOAT_EQ(b.current, c.b);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(SequenceTest, SequenceWithNothingToPlayEndsOnTheNextTick) {
    Value value{1.0f};
    Sequence empty = Sequence::Create();
    // The value already stands at its end and the tween lasts 0 s, so a tick of 0 s is enough to
    // finish it.
    Sequence atEndPose = Sequence::Create().Append(value.To(1.0f, 0.0f));
    int kills = 0;
    empty.OnKill([&] { ++kills; });
    atEndPose.OnKill([&] { ++kills; });
    EXPECT_TRUE(empty.IsPlaying());
    Tick(0.0f);
    EXPECT_EQ(kills, 2);
    EXPECT_TRUE(empty.IsComplete());
    EXPECT_TRUE(atEndPose.IsComplete());

    int completes = 0;
    // Killed before any tick: completion and kill are both still reported, which takes kills from
    // 2 to 3.
    Sequence::Create()
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; })
        .Kill(Complete::Yes);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 3);
}

TEST_F(SequenceTest, TweenReadsItsStartValueWhenTheSequenceReachesIt) {
    Value value;
    Sequence::Create().AppendInterval(0.5f).Append(value.To(1.0f, 1.0f));
    Tick(0.25f);
    EXPECT_FLOAT_EQ(value.current, 0.0f) << "a nested tween does not play on its own";
    value.current = 0.5f;
    // This makes 0.75 s in all, 0.25 s past the interval: 0.5 + 0.25 * (1.0 - 0.5) = 0.625. A
    // start value read at creation would give 0.25.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value.current, 0.625f);
}

TEST_F(SequenceTest, NestedTweensAreOwnedAndDieWithTheirSequence) {
    Value value;
    int innerKills = 0;
    Tween inner = value.To(1.0f, 1.0f).OnKill([&] { ++innerKills; });
    Sequence sequence = Sequence::Create().Append(inner);
    // Echo stays off only around the two refused calls. It has to be turned on again because the
    // setting is static and would outlast this test.
    Log::SetEchoToStandardError(false);
    inner.Kill();  // refused: it dies with its sequence
    EXPECT_TRUE(inner.IsActive());
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value.current, 0.5f);
    Value other;
    sequence.Append(other.To(1.0f, 1.0f));  // refused: the sequence has started
    Log::SetEchoToStandardError(true);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(other.current, 0.25f) << "a refused tween plays on its own";
    EXPECT_EQ(innerKills, 0);
    // The sequence stands at 0.75 s of 1 s, so the inner tween dies by this kill and not by
    // reaching its end.
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(innerKills, 1);
}

TEST_F(SequenceTest, LoopingSequenceRunsItsCallbacksOncePerForwardPass) {
    struct Case {
        LoopType type;
        int loops;
        float delta;
        int steps;
        int passCallbacks;
        float finalValue;
    };
    // Yoyo with 3 loops runs forward, back, forward: two forward passes, so two calls of each
    // callback and a final value of 1. The two Restart rows must agree, because a single 10 s tick
    // may not skip the callbacks of the passes it jumps over.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.25f, 12, 3, 1.0f},
        {LoopType::Restart, 3, 10.0f, 1, 3, 1.0f},
        {LoopType::Yoyo, 2, 0.25f, 8, 1, 0.0f},
        {LoopType::Yoyo, 3, 10.0f, 1, 2, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        Value value;
        int starts = 0;
        int ends = 0;
        Sequence sequence = Sequence::Create()
                                .AppendCallback([&] { ++starts; })
                                .Append(value.To(1.0f, 1.0f))
                                .AppendCallback([&] { ++ends; })
                                .SetLoops(c.loops, c.type);
        for (int i = 0; i < c.steps; ++i) {
            Tick(c.delta);
        }
        EXPECT_EQ(starts, c.passCallbacks);
        EXPECT_EQ(ends, c.passCallbacks);
        EXPECT_FLOAT_EQ(value.current, c.finalValue);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, YoyoSequencePlaysItsTweensBackwards) {
    Value value;
    Sequence::Create().Append(value.To(10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Tick(1.0f);
    EXPECT_FLOAT_EQ(value.current, 10.0f);
    // A quarter of the way back: 10 * (1 - 0.25) = 7.5.
    Tick(0.25f);
    EXPECT_FLOAT_EQ(value.current, 7.5f);
}

}  // namespace
}  // namespace engine
