#pragma once
// Work that runs on another thread for the main thread (a copy, a decode, an ad SDK's report),
// counted from its start until its result has been handed to the main thread. A headless run
// waits for it at the end of each frame, so that its fixed clock meets every result at the same
// frame however busy the machine is. Network transfers are counted apart: they may take any time,
// so no frame waits for them; a headless frame only keeps its clock from running ahead of real
// time while one runs. Thread-safe.

#include <chrono>

namespace engine {

class BackgroundWork {
public:
    // Counts as running while it lives; the work holds it until its result is handed over. A
    // copy counts again, a moved-from scope no longer.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope& other);
        Scope(Scope&& other) noexcept;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;

    private:
        bool _held = true;
    };

    // A network transfer, counted while it lives; not waited for by WaitUntilIdle.
    class TransferScope {
    public:
        TransferScope();
        ~TransferScope();
        TransferScope(TransferScope&& other) noexcept;
        TransferScope(const TransferScope&) = delete;
        TransferScope& operator=(const TransferScope&) = delete;
        TransferScope& operator=(TransferScope&&) = delete;

    private:
        bool _held = true;
    };

    // True once nothing runs; false when work still runs at the limit.
    static bool WaitUntilIdle(std::chrono::milliseconds limit);
    // True once no transfer runs; false when one still runs at the limit.
    static bool WaitForTransfers(std::chrono::milliseconds limit);
};

}  // namespace engine
