#include "ads/AdMediationBaseClass.h"

#include <chrono>

#include "engine/core/Awaiters.h"

namespace catalogue {

engine::Task<void> AdMediationBaseClass::WaitForCoolDown(int millieseconds) {
    if (millieseconds <= 0) {
        // No cooldown at all: the very next request is served.
        co_return;
    }
    _isCoolDownEnd = false;
    co_await engine::Delay(std::chrono::milliseconds(millieseconds));
    _isCoolDownEnd = true;
}

}  // namespace catalogue
