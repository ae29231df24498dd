#pragma once
// Whether a window may rest after a frame, and for how long. Anything that arrived or changed on
// screen, or that asked for the next frame, keeps the frame rate. Otherwise the loop sleeps until
// the next event, or at most until a timed wait is due; work that goes on without showing (a tween
// of something hidden, a condition a coroutine polls, a press held still) is looked at again after
// one longest frame step, and a timed wait is also approached in such steps, so the frame clock
// keeps pace with real time without ever jumping. Pure function.

#include <cstddef>
#include <optional>

namespace engine {

// What happened in a frame and what is still going on after it.
struct FrameActivity {
    bool input = false;              // events arrived for the frame
    bool drew = false;               // something on screen changed
    bool pictureSharpening = false;  // a picture will be drawn sharper in a later frame
    bool scripted = false;           // a script plays the frames
    bool screenshotDue = false;
    bool frameRequested = false;  // something asked for the next frame (FrameDemand)
    bool workPosted = false;      // main-thread work waits for the next frame
    bool pointerHeld = false;     // a press may still turn into a drag or a long press
    std::size_t tweens = 0;       // tweens and sequences still playing
    // Real seconds until a waiting coroutine may resume (0: one polls its condition every
    // frame); none when nothing waits.
    std::optional<double> nextResume;
};

class FrameRest {
public:
    // None: the next frame follows at the frame rate. Otherwise the longest sleep before the next
    // frame, in seconds; infinity means until an event arrives.
    static std::optional<double> After(const FrameActivity& activity, double longestFrameSeconds);
};

}  // namespace engine
