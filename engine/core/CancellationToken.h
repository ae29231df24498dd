#pragma once
// Cooperative cancellation. A CancellationTokenSource cancels; the CancellationTokens it hands out
// let an operation see that, poll-style or through registered callbacks. Sources and tokens are
// shared handles: copies observe the same cancellation. Thread-safe.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class CancellationState;

// Thrown into an operation that stopped because its cancellation was requested.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "operation was cancelled"; }
};

// Keeps a callback registered; destroying it unregisters. If the callback is running on another
// thread at that moment, destruction waits until it has returned, so the callback may use objects
// that the registration's owner is about to destroy.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration();

    void Unregister();

private:
    friend class CancellationToken;
    CancellationRegistration(std::shared_ptr<CancellationState> state, std::uint64_t id);

    std::shared_ptr<CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    // Throws OperationCancelled once cancellation has been requested.
    void ThrowIfCancellationRequested() const;
    // The callback runs once, on the thread that calls Cancel(), in registration order; when
    // cancellation was already requested it runs at once on the calling thread. Exceptions it
    // throws are reported to UnhandledExceptions.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state);

    std::shared_ptr<CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    // Only the first call has an effect.
    void Cancel();
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<CancellationState> _state;
};

}  // namespace engine
