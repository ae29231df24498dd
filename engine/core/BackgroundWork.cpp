/*
 * Keeps two process-wide counts, one for background work and one for network transfers, each with
 * its own mutex and condition variable. Constructing a scope raises its count and destroying one
 * that still holds lowers it. The waits block on the matching count until it reaches zero or the
 * limit passes.
 */
#include "engine/core/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct Counter {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

Counter& TheCounter() {
    // Never destroyed: detached workers may end after static destruction began.
    static auto* counter = new Counter();
    return *counter;
}

Counter& TransferCounter() {
    static auto* counter = new Counter();
    return *counter;
}

void Add(Counter& counter = TheCounter()) {
    std::lock_guard lock(counter.mutex);
    ++counter.running;
}

void Remove(Counter& counter) {
    std::lock_guard lock(counter.mutex);
    // Only the drop to zero wakes waiters: with two scopes alive, the first release leaves 1 and
    // notifies nobody.
    if (--counter.running == 0) {
        counter.idle.notify_all();
    }
}

bool WaitUntilNoneRuns(Counter& counter, std::chrono::milliseconds limit) {
    std::unique_lock lock(counter.mutex);
    // The condition is tested before blocking, so an idle counter returns true at once, even with
    // a limit of 0.
    return counter.idle.wait_for(lock, limit, [&] { return counter.running == 0; });
}

}  // namespace

BackgroundWork::Scope::Scope() {
    Add();
}

BackgroundWork::Scope::Scope(const Scope& other) : _held(other._held) {
    // A copy of a moved-from scope must not count, since its destructor will not subtract.
    if (_held) {
        Add();
    }
}

BackgroundWork::Scope::Scope(Scope&& other) noexcept : _held(other._held) {
    other._held = false;
}

BackgroundWork::Scope::~Scope() {
    if (_held) {
        Remove(TheCounter());
    }
}

BackgroundWork::TransferScope::TransferScope() {
    Add(TransferCounter());
}

BackgroundWork::TransferScope::TransferScope(TransferScope&& other) noexcept : _held(other._held) {
    // The count moves over unchanged; clearing the flag keeps it from being subtracted twice.
    other._held = false;
}

BackgroundWork::TransferScope::~TransferScope() {
    if (_held) {
        Remove(TransferCounter());
    }
}

bool BackgroundWork::WaitUntilIdle(std::chrono::milliseconds limit) {
    return WaitUntilNoneRuns(TheCounter(), limit);
}

bool BackgroundWork::WaitForTransfers(std::chrono::milliseconds limit) {
    return WaitUntilNoneRuns(TransferCounter(), limit);
}

}  // namespace engine
