/*
 * Implements how a suspended coroutine is resumed or dropped and how a task's end reaches those
 * waiting for it. A SuspendedTask owns its frame and asks the task state whether the owners live
 * before running it. Complete resumes the waiting frames, while Abandon destroys them.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/CancellationToken.h"
#include "engine/core/UnhandledExceptions.h"

namespace engine::detail {
namespace {

// The type behind an exception_ptr can only be tested by rethrowing it. The pointer must not be
// null, which Complete checks first.
bool IsCancellation(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

SuspendedTask& SuspendedTask::operator=(SuspendedTask&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
        _state = other._state;
    }
    return *this;
}

SuspendedTask::~SuspendedTask() {
    if (_handle) {
        _handle.destroy();
    }
}

bool SuspendedTask::IsOwnerAlive() const {
    return _state != nullptr && _state->AreOwnersAlive();
}

void SuspendedTask::Resume() {
    // Emptied before running, so a second Resume does nothing and the destructor cannot destroy a
    // frame that has already been resumed.
    auto handle = std::exchange(_handle, {});
    if (!handle) {
        return;
    }
    if (_state->AreOwnersAlive()) {
        handle.resume();
    } else {
        handle.destroy();
    }
}

// A task without owners counts as alive, since all_of is true for an empty range.
bool TaskStateBase::AreOwnersAlive() const {
    return std::all_of(_owners.begin(), _owners.end(),
                       [](const LifetimeWatch& owner) { return owner.IsAlive(); });
}

void TaskStateBase::Complete() {
    // The status must be final before any continuation runs, because a resumed awaiter reads the
    // result at once and would get a logic_error while it is Running.
    if (!_exception) {
        _status = TaskStatus::Succeeded;
    } else {
        _status = IsCancellation(_exception) ? TaskStatus::Cancelled : TaskStatus::Faulted;
    }
    auto continuations = std::move(_continuations);
    for (auto& continuation : continuations) {
        continuation.Resume();
    }
}

void TaskStateBase::Abandon() {
    _status = TaskStatus::Cancelled;
    // Stored so that reading the result of an abandoned task throws OperationCancelled.
    _exception = std::make_exception_ptr(OperationCancelled());
    // Destroying the waiting frames abandons their tasks in turn.
    auto continuations = std::move(_continuations);
}

std::exception_ptr TaskStateBase::ObserveException() {
    _observed = true;
    return _exception;
}

void TaskStateBase::ThrowIfNotSucceeded() {
    if (_status == TaskStatus::Running) {
        throw std::logic_error("task result read before the task completed");
    }
    _observed = true;
    if (_exception) {
        std::rethrow_exception(_exception);
    }
}

TaskStateBase::~TaskStateBase() {
    // Cancellation is not reported, only a fault that nobody looked at.
    if (_status != TaskStatus::Faulted || _observed) {
        return;
    }
    try {
        std::rethrow_exception(_exception);
    } catch (...) {
        try {
            UnhandledExceptions::ReportCurrent();
        } catch (...) {
            // A reporter that throws must not take the process down from a destructor.
        }
    }
}

}  // namespace engine::detail
