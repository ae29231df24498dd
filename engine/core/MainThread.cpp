#include "engine/core/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

std::atomic<std::thread::id>& MainThreadId() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

void MainThread::SetCurrent() {
    MainThreadId().store(std::this_thread::get_id());
}

bool MainThread::IsCurrent() {
    auto self = std::this_thread::get_id();
    std::thread::id unset{};
    // The first thread to ask becomes the main thread when start-up never said which it is.
    if (MainThreadId().compare_exchange_strong(unset, self)) {
        return true;
    }
    return unset == self;
}

}  // namespace engine
