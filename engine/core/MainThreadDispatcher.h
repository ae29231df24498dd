#pragma once
// Queue of work for the main thread. Post from any thread; the frame loop drains it once a frame.
// Work posted while a drain runs waits for the next drain, so work that reposts itself cannot
// stall a frame. Exceptions escaping posted work are reported to UnhandledExceptions and do not
// stop the drain.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    // The process-wide queue; it is never destroyed, so worker threads may post until exit.
    static MainThreadDispatcher& Instance();

    MainThreadDispatcher() = default;
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Thread-safe.
    void Post(std::function<void()> work);
    // Main thread only: runs, in posting order, the work posted before this call began.
    void Drain();
    // Thread-safe: whether work waits for the next drain.
    bool HasPending();
    // Called after every post, on the posting thread and under the queue's lock, so that a loop
    // sleeping until something happens wakes up; it must not post. Empty removes it.
    void SetWakeHandler(std::function<void()> wake);

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::function<void()> _wake;
};

}  // namespace engine
