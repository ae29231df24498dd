#include "ads/sdk/SdkThread.h"

#include <exception>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"

namespace sdk {

SdkThread& SdkThread::Instance() {
    // Deliberately leaked: the thread waits for work until the process ends.
    static auto* instance = new SdkThread();
    return *instance;
}

SdkThread::SdkThread() : _thread([this] { Run(); }) {}

void SdkThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        // Counted until it has run, so a headless frame waits for the report it owes.
        _queue.push_back(
            [work = std::move(work), running = engine::BackgroundWork::Scope()] { work(); });
    }
    _wake.notify_one();
}

void SdkThread::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_running; });
}

bool SdkThread::IsCurrent() const {
    return std::this_thread::get_id() == _thread.get_id();
}

void SdkThread::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_queue.empty(); });
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        _running = true;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& error) {
            // An SDK's thread dies with the app; it only reports what a handler threw.
            engine::Log::Exception(error);
        } catch (...) {
            engine::Log::Error("ad SDK thread: a handler threw a non-standard exception");
        }
        work = nullptr;
        lock.lock();
        _running = false;
        if (_queue.empty()) {
            _idle.notify_all();
        }
    }
}

}  // namespace sdk
