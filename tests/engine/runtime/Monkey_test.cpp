/*
 * Checks the generator of random input by reading what it does to Input, frame by frame. Record
 * plays a seed for a number of frames and returns the input seen in each, so two runs can be
 * compared or one searched for broken gestures. Input is shared by the whole process, so it is
 * reset before and after each use.
 */
#include "engine/runtime/Monkey.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"

namespace engine {
namespace {

constexpr Vector2 Screen{1080.0f, 1920.0f};

// What the input showed at the start of each frame, in a form that can be compared.
struct FrameInput {
    Vector2 pointer;
    bool pressed;
    bool released;
    Vector2 wheel;
    bool back;
    // Compares all members, floats exactly; a repeated seed has to match to the last bit.
    bool operator==(const FrameInput&) const = default;
};

std::vector<FrameInput> Record(std::uint64_t seed, int frames) {
    Input::Reset();
    Monkey monkey(seed, Screen);
    std::vector<FrameInput> seen;
    for (int i = 0; i < frames; ++i) {
        // The order counts: Input opens the frame, the monkey acts, and only then is the result
        // read.
        Input::BeginFrame();
        monkey.BeginFrame();
        seen.push_back({Input::PointerPosition(), Input::PointerPressedThisFrame(),
                        Input::PointerReleasedThisFrame(), Input::WheelDelta(),
                        Input::GetKeyDown(Key::Back)});
    }
    // Leaves no held pointer or pending event for the next recording or test.
    Input::Reset();
    return seen;
}

TEST(MonkeyTest, TheSameSeedGivesTheSameInput) {
    EXPECT_EQ(Record(7, 500), Record(7, 500));
    EXPECT_NE(Record(7, 500), Record(8, 500));
}

TEST(MonkeyTest, GesturesPairPressesWithReleasesOnTheScreen) {
    const std::vector<FrameInput> frames = Record(3, 5000);
    // Follows the pointer across frames. A press is allowed only while it is up and a release only
    // while it is down; a gesture still under way at the last frame is fine.
    bool held = false;
    int presses = 0;
    int wheelFrames = 0;
    int backs = 0;
    for (const FrameInput& frame : frames) {
        EXPECT_FALSE(frame.pressed && frame.released);
        if (frame.pressed) {
            EXPECT_FALSE(held) << "a press while the pointer was held";
            held = true;
            ++presses;
            EXPECT_TRUE(frame.pointer.x >= 0.0f && frame.pointer.x <= Screen.x &&
                        frame.pointer.y >= 0.0f && frame.pointer.y <= Screen.y);
        }
        if (frame.released) {
            EXPECT_TRUE(held) << "a release without a press";
            held = false;
        }
        wheelFrames += frame.wheel != Vector2{} ? 1 : 0;
        backs += frame.back ? 1 : 0;
    }
    // Lower limits for 5000 frames, so a monkey that hardly acts cannot pass the checks above with
    // nothing to check.
    EXPECT_GT(presses, 1000);
    EXPECT_GT(wheelFrames, 1000);
    EXPECT_GT(backs, 10);
}

TEST(MonkeyTest, CountsEveryKindOfEvent) {
    Input::Reset();
    Monkey monkey(1, Screen);
    // The length of the soak run in ctest: it must send at least 10 000 events.
    for (int i = 0; i < 17000; ++i) {
        Input::BeginFrame();
        monkey.BeginFrame();
    }
    Input::Reset();
    // The counts belong to the monkey, so resetting Input does not clear them.
    const Monkey::Events& sent = monkey.Sent();
    EXPECT_GE(sent.Total(), 10000);
    EXPECT_GT(sent.taps, 0);
    EXPECT_GT(sent.drags, 0);
    EXPECT_GT(sent.flings, 0);
    EXPECT_GT(sent.wheelTurns, 0);
    EXPECT_GT(sent.backPresses, 0);
}

}  // namespace
}  // namespace engine
