#pragma once
// The AdMob-like SDK's main-thread executor: an action queued from any thread runs on the main
// thread during the next frame update. Thread-safe.

#include <functional>

namespace sdk::admob {

class MobileAdsEventExecutor {
public:
    static void ExecuteInUpdate(std::function<void()> action);
};

}  // namespace sdk::admob
