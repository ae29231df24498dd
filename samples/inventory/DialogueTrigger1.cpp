/*
 * Reports the call to Stub; the dialogue it holds stays unread.
 */
#include "samples/inventory/DialogueTrigger1.h"

#include "samples/common/Stub.h"

namespace samples {

void DialogueTrigger1::TriggerDialogue() {
    Stub::Called("DialogueTrigger1.TriggerDialogue");
}

}  // namespace samples
