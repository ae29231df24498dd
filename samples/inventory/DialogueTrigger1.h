#pragma once
// Holds a dialogue; triggering it is a stub. Main thread only.

#include "engine/core/Component.h"
#include "samples/inventory/Dialogue1.h"

namespace samples {

class DialogueTrigger1 : public engine::Component {
public:
    // Scene data.
    Dialogue1 dialogue;

    // Stub.
    void TriggerDialogue();
};

}  // namespace samples
