/*
 * Passes work between threads through one vector under a mutex: Post appends to it, and Drain
 * takes the whole vector and runs it on the calling thread.
 */
#include "engine/core/MainThreadDispatcher.h"

#include "engine/core/UnhandledExceptions.h"

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    // Deliberately leaked: a worker may still post after static destruction has begun.
    static auto* instance = new MainThreadDispatcher();
    return *instance;
}

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
    if (_wake) {
        _wake();
    }
}

bool MainThreadDispatcher::HasPending() {
    std::lock_guard lock(_mutex);
    return !_pending.empty();
}

void MainThreadDispatcher::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(_mutex);
    _wake = std::move(wake);
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Swapping empties the queue under a brief lock. The work runs after the lock is released,
        // because a work item that calls Post would otherwise deadlock on the same mutex.
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }
}

}  // namespace engine
