#pragma once
// Process-wide switch between running on a desktop and a headless run. Headless, the openers and
// the message box only log and record what they were asked instead of starting programs or windows.

#include <atomic>

namespace engine {

class Platform {
public:
    static void SetHeadless(bool headless) { _headless = headless; }
    static bool IsHeadless() { return _headless; }

private:
    static inline std::atomic<bool> _headless = false;
};

}  // namespace engine
