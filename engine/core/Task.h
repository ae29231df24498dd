#pragma once
// Task<T>: the result of a coroutine, a shared handle that copies freely (dropping every handle
// does not stop the coroutine). The body starts at once and runs synchronously until its first
// suspension. co_await on a task resumes the awaiting coroutine when it completes, with its value
// or its exception.
//
// Owners: a coroutine that is a member function of a class derived from Lifetime (or whose first
// parameter is such an object) is bound to that object; BindTo adds further owners. Once an owner
// has died the coroutine is abandoned instead of resumed: its frame is destroyed at the point where
// it would have resumed, the task ends as cancelled, and the coroutines waiting for it are
// abandoned the same way.
//
// Cancelled: the body ended with OperationCancelled, or was abandoned. Faulted: it ended with any
// other exception. A faulted task whose exception nobody observed (Result, Exception, co_await) is
// reported to UnhandledExceptions when its last handle goes away.
// A lambda coroutine's captures live in the lambda object, not in the frame: pass what the body
// needs as parameters instead.
// Main thread only.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

template <class T>
class Task;

namespace detail {

class TaskStateBase;

// A suspended task coroutine, held by whatever will resume it. Resume() runs it only while its
// owners live and destroys the frame otherwise; dropping it unresumed destroys the frame too.
class SuspendedTask {
public:
    SuspendedTask() = default;
    template <class Promise>
    explicit SuspendedTask(std::coroutine_handle<Promise> handle)
        : _handle(handle), _state(&handle.promise().State()) {}
    SuspendedTask(SuspendedTask&& other) noexcept
        : _handle(std::exchange(other._handle, {})), _state(other._state) {}
    SuspendedTask& operator=(SuspendedTask&& other) noexcept;
    ~SuspendedTask();

    bool IsOwnerAlive() const;
    void Resume();

private:
    std::coroutine_handle<> _handle;
    TaskStateBase* _state = nullptr;
};

enum class TaskStatus { Running, Succeeded, Faulted, Cancelled };

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const { return _status; }
    bool IsCompleted() const { return _status != TaskStatus::Running; }

    void AddOwner(LifetimeWatch owner) { _owners.push_back(std::move(owner)); }
    bool AreOwnersAlive() const;
    void AddContinuation(SuspendedTask continuation) {
        _continuations.push_back(std::move(continuation));
    }

    void SetException(std::exception_ptr exception) { _exception = std::move(exception); }
    // Ends the task with what was stored and resumes the coroutines waiting for it.
    void Complete();
    // Ends the task as cancelled without having run to its end; waiting coroutines are abandoned.
    void Abandon();

    std::exception_ptr ObserveException();
    // Marks the outcome observed; throws the task's exception, or std::logic_error while running.
    void ThrowIfNotSucceeded();

protected:
    ~TaskStateBase();

private:
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _exception;
    bool _observed = false;
    std::vector<LifetimeWatch> _owners;
    std::vector<SuspendedTask> _continuations;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    void SetValue(T value) { _value.emplace(std::move(value)); }
    const T& Value() {
        ThrowIfNotSucceeded();
        return *_value;
    }
    T Await() { return Value(); }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    void Await() { ThrowIfNotSucceeded(); }
};

template <class T>
class TaskPromiseCommon {
public:
    TaskPromiseCommon() : _state(std::make_shared<TaskState<T>>()) {}
    // The coroutine's own parameters: for a member function the first is the object itself.
    template <class First, class... Rest>
    explicit TaskPromiseCommon(First& first, Rest&...) : TaskPromiseCommon() {
        if constexpr (std::derived_from<std::remove_cv_t<First>, Lifetime>) {
            _state->AddOwner(first.Watch());
        }
    }
    TaskPromiseCommon(const TaskPromiseCommon&) = delete;
    TaskPromiseCommon& operator=(const TaskPromiseCommon&) = delete;
    ~TaskPromiseCommon() {
        if (!_finished) {
            auto state = _state;
            state->Abandon();
        }
    }

    TaskStateBase& State() { return *_state; }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            TaskPromiseCommon& promise = handle.promise();
            promise._finished = true;
            std::shared_ptr<TaskStateBase> state = promise._state;
            handle.destroy();
            state->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { _state->SetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> _state;
    bool _finished = false;
};

template <class T>
class TaskPromise final : public TaskPromiseCommon<T> {
public:
    using TaskPromiseCommon<T>::TaskPromiseCommon;
    Task<T> get_return_object() { return Task<T>(this->_state); }
    void return_value(T value) { this->_state->SetValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseCommon<void> {
public:
    using TaskPromiseCommon<void>::TaskPromiseCommon;
    Task<void> get_return_object();
    void return_void() {}
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        state->AddContinuation(SuspendedTask(awaiting));
    }
    T await_resume() { return state->Await(); }
};

// What Task<T> and Task<void> share.
template <class T>
class TaskHandle {
public:
    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsFaulted() const { return _state->Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return _state->Status() == TaskStatus::Cancelled; }
    // The exception a faulted or cancelled task ended with, else null. Counts as observing it.
    std::exception_ptr Exception() const { return _state->ObserveException(); }

    // The coroutine is abandoned, not resumed, once the owner has died (see the top of this file).
    const Task<T>& BindTo(LifetimeWatch owner) const {
        _state->AddOwner(std::move(owner));
        return static_cast<const Task<T>&>(*this);
    }

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>{_state}; }

protected:
    explicit TaskHandle(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> _state;
};

}  // namespace detail

template <class T>
class Task : public detail::TaskHandle<T> {
public:
    using promise_type = detail::TaskPromise<T>;

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetValue(std::move(value));
        state->Complete();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetException(std::move(exception));
        state->Complete();
        return Task(std::move(state));
    }

    // Throws the task's exception when it failed, std::logic_error while it is still running.
    const T& Result() const { return this->_state->Value(); }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state)
        : detail::TaskHandle<T>(std::move(state)) {}
};

template <>
class Task<void> : public detail::TaskHandle<void> {
public:
    using promise_type = detail::TaskPromise<void>;

    static Task FromResult() {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->Complete();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->SetException(std::move(exception));
        state->Complete();
        return Task(std::move(state));
    }

    // Throws the task's exception when it failed, std::logic_error while it is still running.
    void Result() const { _state->Await(); }

private:
    friend class detail::TaskPromise<void>;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state)
        : detail::TaskHandle<void>(std::move(state)) {}
};

inline Task<void> detail::TaskPromise<void>::get_return_object() {
    return Task<void>(_state);
}

}  // namespace engine
