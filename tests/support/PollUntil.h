#pragma once
// Waits for work of other threads by polling: each round runs a step (a frame, a drain of the
// main thread's queue) and then gives the other threads a moment. The limit is a safety net
// only, in real time and generous, so that a fault reaches it and a busy machine does not.

#include <chrono>
#include <functional>
#include <thread>

namespace testwait {

constexpr std::chrono::seconds SafetyLimit{30};

// True once the condition holds; false when the limit passed first.
inline bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      std::chrono::microseconds pause = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + SafetyLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        step();
        if (!done()) {
            std::this_thread::sleep_for(pause);
        }
    }
    return true;
}

}  // namespace testwait
