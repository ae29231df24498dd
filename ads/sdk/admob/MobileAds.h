#pragma once
// Start of the AdMob-like SDK. Loads work before the start has completed (they are served once
// it has), so callers need not wait for the completion. Main thread only.

#include <functional>

namespace sdk::admob {

struct InitializationStatus {
    bool started = true;
};

class MobileAds {
public:
    // `onComplete` runs on the main thread once the start has taken its time.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static bool IsInitialized();
};

}  // namespace sdk::admob
