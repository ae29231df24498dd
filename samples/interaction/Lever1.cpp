/*
 * A one-way latch guards both effects; it is set even when no door is linked, and a door already
 * open is closed.
 */
#include "samples/interaction/Lever1.h"

#include "samples/common/AnimationFlags.h"

namespace samples {

void Lever1::OnPlayerEnter(engine::GameObject& /*player*/) {
    if (_activated) {
        return;
    }
    _activated = true;
    if (auto* flags = GetComponent<AnimationFlags>()) {
        flags->SetTrigger(ActivateTrigger);
    }
    if (Door1* door = linkedDoor.Get()) {
        door->ToggleDoor();
    }
}

}  // namespace samples
