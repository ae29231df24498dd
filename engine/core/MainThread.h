#pragma once
// Which thread is the engine's main thread. Start-up calls SetCurrent(); until then the first
// thread that asks is taken as the main thread. Thread-safe.

namespace engine {

class MainThread {
public:
    static void SetCurrent();
    static bool IsCurrent();
};

}  // namespace engine
