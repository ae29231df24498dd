#pragma once
// Waits for Task coroutines. All resume on the main thread: the timed and conditional waits during
// TaskScheduler::Instance().Tick(), RunOnWorker through MainThreadDispatcher::Instance().
// Timed waits count from the call and resume in the first tick at which the time has passed (a
// wait of 0 resumes in the next tick). A cancelled token resumes a wait at the next tick by
// throwing OperationCancelled into it.

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/BackgroundWork.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"

namespace engine {

// Resumes in the first tick of a later frame.
TaskScheduler::Awaiter NextFrame();
// Scaled time: a time scale of 0 holds the wait.
TaskScheduler::Awaiter WaitSeconds(float seconds, CancellationToken token = {});
TaskScheduler::Awaiter WaitSecondsUnscaled(float seconds, CancellationToken token = {});
// Resumes in the first tick at which the condition holds.
TaskScheduler::Awaiter WaitUntil(std::function<bool()> condition);
// Unscaled; cancelling the token ends it with OperationCancelled.
TaskScheduler::Awaiter Delay(std::chrono::milliseconds duration, CancellationToken token = {});

namespace detail {

// Starts the job on a thread of its own; the caller waits for nothing.
void StartWorker(std::function<void()> job);

template <class R>
class WorkerAwaiter {
public:
    explicit WorkerAwaiter(std::function<R()> work) : _work(std::move(work)) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        // The suspended frame owns this awaiter and nothing destroys the frame before the posted
        // resume has run, so the worker may write the outcome here.
        StartWorker([this, awaiting, running = BackgroundWork::Scope()] {
            try {
                if constexpr (std::is_void_v<R>) {
                    _work();
                } else {
                    _result.emplace(_work());
                }
            } catch (...) {
                _failure = std::current_exception();
            }
            MainThreadDispatcher::Instance().Post(
                [task = std::make_shared<SuspendedTask>(awaiting)] { task->Resume(); });
        });
    }
    R await_resume() {
        if (_failure) {
            std::rethrow_exception(_failure);
        }
        if constexpr (!std::is_void_v<R>) {
            return std::move(*_result);
        }
    }

private:
    struct NoValue {};
    std::function<R()> _work;
    std::optional<std::conditional_t<std::is_void_v<R>, NoValue, R>> _result;
    std::exception_ptr _failure;
};

}  // namespace detail

// Runs the work on a worker thread; the task completes on the main thread with the work's value or
// exception. Each call gets a short-lived thread, which suits occasional heavy work such as
// parsing.
template <class F>
auto RunOnWorker(F work) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        co_await detail::WorkerAwaiter<R>(std::function<R()>(std::move(work)));
    } else {
        co_return co_await detail::WorkerAwaiter<R>(std::function<R()>(std::move(work)));
    }
}

}  // namespace engine
