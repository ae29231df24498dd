/*
 * Sources, tokens and registrations share one CancellationState, which holds the flag and the
 * pending callbacks. Cancel sets the flag, then drains the callbacks one by one with the mutex
 * released, so a callback may itself register or unregister. A registration carries the id that
 * Add returned and hands it back to Remove when it goes away.
 */
#include "engine/core/CancellationToken.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/UnhandledExceptions.h"

namespace engine {

class CancellationState {
public:
    bool IsCancelled() const { return _cancelled.load(std::memory_order_acquire); }

    void Cancel() {
        // The exchange lets one caller through to the drain. Later callers return at once,
        // possibly while callbacks are still running.
        if (_cancelled.exchange(true, std::memory_order_acq_rel)) {
            return;
        }
        std::unique_lock lock(_mutex);
        // The front is read afresh on each pass, so an entry that a running callback removes is
        // not called.
        while (!_callbacks.empty()) {
            auto [id, callback] = std::move(_callbacks.front());
            _callbacks.erase(_callbacks.begin());
            _runningId = id;
            _runningThread = std::this_thread::get_id();
            lock.unlock();
            Run(callback);
            lock.lock();
            _runningId = 0;
            _callbackDone.notify_all();
        }
    }

    // Returns 0 when the callback ran at once because cancellation was already requested.
    std::uint64_t Add(std::function<void()> callback) {
        {
            std::lock_guard lock(_mutex);
            // Tested under the mutex because Cancel sets the flag before locking. An entry added
            // while the flag is still clear is therefore in the list when the drain starts, and
            // none is left behind.
            if (!IsCancelled()) {
                _callbacks.emplace_back(++_lastId, std::move(callback));
                return _lastId;
            }
        }
        Run(callback);
        return 0;
    }

    void Remove(std::uint64_t id) {
        std::unique_lock lock(_mutex);
        auto it = std::find_if(_callbacks.begin(), _callbacks.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it != _callbacks.end()) {
            _callbacks.erase(it);
            return;
        }
        // A callback unregistering itself must not wait for its own return.
        if (_runningThread != std::this_thread::get_id()) {
            // Ids start at 1 and _runningId is 0 between callbacks, so this returns immediately
            // unless this very callback is in progress.
            _callbackDone.wait(lock, [&] { return _runningId != id; });
        }
    }

private:
    static void Run(const std::function<void()>& callback) {
        try {
            callback();
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }

    std::atomic<bool> _cancelled{false};
    std::mutex _mutex;
    std::condition_variable _callbackDone;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
    std::uint64_t _lastId = 0;
    std::uint64_t _runningId = 0;
    std::thread::id _runningThread;
};

CancellationRegistration::CancellationRegistration(std::shared_ptr<CancellationState> state,
                                                   std::uint64_t id)
    : _state(std::move(state)), _id(id) {}

// Zeroing the source's id makes its destructor skip Remove, leaving the callback registered under
// the new owner.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The old callback is dropped first, which can block until it returns on another thread.
        Unregister();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Unregister();
}

void CancellationRegistration::Unregister() {
    if (_state && _id != 0) {
        _state->Remove(_id);
    }
    _state.reset();
    _id = 0;
}

CancellationToken::CancellationToken(std::shared_ptr<CancellationState> state)
    : _state(std::move(state)) {}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCancelled();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) {
        return {};
    }
    std::uint64_t id = _state->Add(std::move(callback));
    // An id of 0 means the callback has already run, so there is nothing to unregister.
    return id == 0 ? CancellationRegistration{} : CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::make_shared<CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel() {
    _state->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state->IsCancelled();
}

}  // namespace engine
