/*
 * Turns what a frame reported into the longest sleep allowed before the next one.
 */
#include "engine/runtime/FrameRest.h"

#include <algorithm>
#include <limits>

namespace engine {

std::optional<double> FrameRest::After(const FrameActivity& activity, double longestFrameSeconds) {
    if (activity.input || activity.drew || activity.pictureSharpening || activity.scripted ||
        activity.screenshotDue || activity.frameRequested || activity.workPosted) {
        return std::nullopt;
    }
    double rest = std::numeric_limits<double>::infinity();
    if (activity.pointerHeld || activity.tweens > 0) {
        rest = longestFrameSeconds;
    }
    if (activity.nextResume) {
        const double due = *activity.nextResume;
        // With a longest step of 0.1, a wait due in 0.03 gives 0.03, one due in 5 gives 0.1, and a
        // polled 0 also gives 0.1.
        rest = std::min(rest, due > 0.0 ? std::min(due, longestFrameSeconds) : longestFrameSeconds);
    }
    return rest;
}

}  // namespace engine
