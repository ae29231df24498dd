/*
 * Builds the awaiters that coroutines wait on: each pairs a condition with a token, and the timed
 * ones add a deadline on the same clock as their condition. Start times and frame numbers are
 * taken when the function is called, not when the result is awaited.
 */
#include "engine/core/Awaiters.h"

#include <thread>

#include "engine/core/Time.h"

namespace engine {

TaskScheduler::Awaiter NextFrame() {
    // Strictly greater, so the wait cannot end within the frame that began it.
    return {TaskScheduler::Instance(),
            [frame = Time::FrameCount()] { return Time::FrameCount() > frame; },
            CancellationToken{}};
}

TaskScheduler::Awaiter WaitSeconds(float seconds, CancellationToken token) {
    const double start = Time::TimeSinceStart();
    return {TaskScheduler::Instance(),
            [start, seconds] { return Time::TimeSinceStart() - start >= seconds; },
            std::move(token),
            TaskScheduler::Deadline{TaskScheduler::Deadline::Clock::Scaled, start + seconds}};
}

TaskScheduler::Awaiter WaitSecondsUnscaled(float seconds, CancellationToken token) {
    const double start = Time::UnscaledTimeSinceStart();
    return {TaskScheduler::Instance(),
            [start, seconds] { return Time::UnscaledTimeSinceStart() - start >= seconds; },
            std::move(token),
            TaskScheduler::Deadline{TaskScheduler::Deadline::Clock::Unscaled, start + seconds}};
}

TaskScheduler::Awaiter WaitUntil(std::function<bool()> condition) {
    return {TaskScheduler::Instance(), std::move(condition), CancellationToken{}};
}

TaskScheduler::Awaiter Delay(std::chrono::milliseconds duration, CancellationToken token) {
    // Uses the unscaled clock; 250 ms becomes 0.25 seconds.
    return WaitSecondsUnscaled(std::chrono::duration<float>(duration).count(), std::move(token));
}

namespace detail {

void StartWorker(std::function<void()> job) {
    // Nothing joins a detached thread, so the job must own what it uses, and an exception escaping
    // it ends the program.
    std::thread(std::move(job)).detach();
}

}  // namespace detail

}  // namespace engine
