#pragma once
// Resumes coroutines that wait for a condition: once a frame, right after Update, every waiting
// coroutine whose condition holds is resumed, in the order they started waiting. Coroutines that
// start waiting during a tick are first tested in the next tick. A waiter whose owner has died is
// destroyed without its condition being tested. Timed waits say when they end, so a loop with
// nothing else to do can sleep until then.
// Main thread only.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"

namespace engine {

class TaskScheduler {
public:
    // co_await-able from a Task coroutine: suspends it until the condition holds, tested on every
    // tick. Cancelling the token resumes it with OperationCancelled; an exception thrown by the
    // condition is thrown into it.
    // When a timed wait ends, on the scaled or the unscaled clock (Time).
    struct Deadline {
        enum class Clock { Scaled, Unscaled };
        Clock clock = Clock::Unscaled;
        double at = 0.0;  // seconds since start on that clock
    };

    class Awaiter {
    public:
        // Without a deadline the condition is polled every tick.
        Awaiter(TaskScheduler& scheduler, std::function<bool()> isDone, CancellationToken token,
                std::optional<Deadline> deadline = std::nullopt)
            : _scheduler(scheduler),
              _isDone(std::move(isDone)),
              _token(std::move(token)),
              _deadline(deadline) {}

        bool await_ready() const { return _token.IsCancellationRequested(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) {
            _scheduler.Add(detail::SuspendedTask(awaiting), *this);
        }
        void await_resume() const;

    private:
        friend class TaskScheduler;
        bool IsOver();

        TaskScheduler& _scheduler;
        std::function<bool()> _isDone;
        CancellationToken _token;
        std::optional<Deadline> _deadline;
        std::exception_ptr _failure;
    };

    // The frame loop's scheduler. It is never destroyed: shutdown calls Clear() while the objects
    // the coroutines use still exist.
    static TaskScheduler& Instance();

    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    // Destroys the waiting coroutines without resuming them.
    ~TaskScheduler() { Clear(); }

    void Tick();
    // Destroys the waiting coroutines without resuming them.
    void Clear();
    std::size_t WaitingCount() const { return _waiting.size(); }
    // Real seconds until a waiting coroutine may resume: 0 when one polls its condition every
    // tick, none when nothing waits or only waits frozen at time scale 0 do.
    std::optional<double> SecondsUntilNextResume() const;

private:
    struct Waiter {
        detail::SuspendedTask task;
        Awaiter* awaiter;  // lives in the suspended frame
    };

    void Add(detail::SuspendedTask task, Awaiter& awaiter);

    std::vector<Waiter> _waiting;
    std::vector<Waiter> _ticking;
};

}  // namespace engine
