/*
 * Forwards actions to the engine's main-thread dispatcher, so SDK event handlers can reach
 * main-thread code.
 */
#include "ads/sdk/admob/MobileAdsEventExecutor.h"

#include "engine/core/MainThreadDispatcher.h"

namespace sdk::admob {

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    engine::MainThreadDispatcher::Instance().Post(std::move(action));
}

}  // namespace sdk::admob
