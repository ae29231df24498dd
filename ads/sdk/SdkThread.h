#pragma once
// The AdMob-like SDK's own event thread: its interstitial, rewarded and native events are raised
// here, never on the main thread. Work runs in posting order. Thread-safe; process-wide and never
// destroyed, so work may be posted until the process ends.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sdk {

class SdkThread {
public:
    static SdkThread& Instance();

    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void Post(std::function<void()> work);
    // Returns once everything posted before the call has run.
    void WaitIdle();
    bool IsCurrent() const;

private:
    SdkThread();
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _running = false;
    std::thread _thread;
};

}  // namespace sdk
