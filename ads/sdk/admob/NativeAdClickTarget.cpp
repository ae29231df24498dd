/*
 * Turns a pointer click into a call of the ad's handler, if the ad still exists.
 */
#include "ads/sdk/admob/NativeAdClickTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace sdk::admob {

void NativeAdClickTarget::OnPointerClick(engine::PointerEventData&) {
    const auto* collider = GetComponent<engine::BoxCollider2D>();
    if (collider != nullptr && !collider->Enabled()) {
        return;
    }
    // The lock keeps the function alive through the call.
    if (const auto onClicked = _onClicked.lock()) {
        (*onClicked)();
    }
}

}  // namespace sdk::admob
