/*
 * Keeps no open state of its own: the animation flag is the single source, inverted by ToggleDoor
 * and read by IsOpen.
 */
#include "samples/interaction/Door1.h"

#include "samples/common/AnimationFlags.h"
#include "samples/common/Required.h"

namespace samples {

void Door1::Awake() {
    Required::Beside<AnimationFlags>(*this, "Door1", "AnimationFlags");
}

void Door1::ToggleDoor() {
    if (auto* flags = GetComponent<AnimationFlags>()) {
        flags->SetBool(IsOpenFlag, !flags->GetBool(IsOpenFlag));
    }
}

bool Door1::IsOpen() const {
    const auto* flags = GetComponent<AnimationFlags>();
    // Without AnimationFlags the door reads as closed.
    return flags && flags->GetBool(IsOpenFlag);
}

}  // namespace samples
