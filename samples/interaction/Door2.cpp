/*
 * Opening passes the key check and then sets a trigger; no open state is recorded, so each call
 * sets it again.
 */
#include "samples/interaction/Door2.h"

#include "samples/common/AnimationFlags.h"
#include "samples/common/Required.h"
#include "samples/common/Stub.h"

namespace samples {

void Door2::Awake() {
    Required::Beside<AnimationFlags>(*this, "Door2", "AnimationFlags");
}

void Door2::OpenDoor() {
    if (!HasRequiredKey()) {
        return;
    }
    if (auto* flags = GetComponent<AnimationFlags>()) {
        flags->SetTrigger(OpenTrigger);
    }
}

bool Door2::HasRequiredKey() const {
    Stub::Called("Door2.HasRequiredKey");
    // requiredKeyID is not read; each attempt leaves a debug log line.
    return true;
}

}  // namespace samples
