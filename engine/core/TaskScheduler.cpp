/*
 * Holds suspended coroutines with their conditions and resumes those whose wait is over. Add
 * appends to _waiting; Tick moves that list aside, so waits begun by resumed coroutines land in a
 * fresh one. Awaiter pointers lead into the suspended frames and dangle once a frame is resumed or
 * destroyed.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void TaskScheduler::Awaiter::await_resume() const {
    // A failure of the condition takes precedence over a cancellation requested since.
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    _token.ThrowIfCancellationRequested();
}

bool TaskScheduler::Awaiter::IsOver() {
    if (_token.IsCancellationRequested()) {
        return true;
    }
    try {
        return _isDone();
    } catch (...) {
        // Kept for await_resume, so the exception surfaces in the waiting coroutine and not in
        // Tick.
        _failure = std::current_exception();
        return true;
    }
}

TaskScheduler& TaskScheduler::Instance() {
    static auto* instance = new TaskScheduler();
    return *instance;
}

void TaskScheduler::Tick() {
    _ticking.swap(_waiting);
    std::vector<Waiter> stillWaiting;
    for (auto& waiter : _ticking) {
        // Tested before the condition, which may use the dead owner.
        if (!waiter.task.IsOwnerAlive()) {
            waiter.task = {};
        } else if (waiter.awaiter->IsOver()) {
            auto task = std::move(waiter.task);
            // Resume checks the owners again, as the condition just run may have ended one.
            task.Resume();
        } else {
            stillWaiting.push_back(std::move(waiter));
        }
    }
    _ticking.clear();
    // Those that kept waiting started before any that began during this tick.
    stillWaiting.insert(stillWaiting.end(), std::make_move_iterator(_waiting.begin()),
                        std::make_move_iterator(_waiting.end()));
    _waiting.swap(stillWaiting);
}

std::optional<double> TaskScheduler::SecondsUntilNextResume() const {
    std::optional<double> soonest;
    for (const Waiter& waiter : _waiting) {
        const std::optional<Deadline>& deadline = waiter.awaiter->_deadline;
        if (!deadline) {
            return 0.0;
        }
        double seconds = 0.0;
        if (deadline->clock == Deadline::Clock::Unscaled) {
            seconds = deadline->at - Time::UnscaledTimeSinceStart();
        } else if (Time::TimeScale() > 0.0f) {
            // Scaled time left is converted to real time: a deadline at 12 with the clock at 10
            // and a scale of 0.5 is 4 real seconds away.
            seconds = (deadline->at - Time::TimeSinceStart()) / Time::TimeScale();
        } else {
            continue;
        }
        soonest = std::min(soonest.value_or(seconds), std::max(0.0, seconds));
    }
    return soonest;
}

void TaskScheduler::Clear() {
    // Destroying a frame can run code that starts a new wait, so keep going until none is left.
    while (!_waiting.empty()) {
        std::vector<Waiter> waiting;
        // Frames are destroyed from the local list, so a wait added meanwhile goes into _waiting
        // undisturbed.
        waiting.swap(_waiting);
    }
}

void TaskScheduler::Add(detail::SuspendedTask task, Awaiter& awaiter) {
    _waiting.push_back({std::move(task), &awaiter});
}

}  // namespace engine
