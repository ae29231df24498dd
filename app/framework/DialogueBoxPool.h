#pragma once
// The dialogue box's view pool; freed views are kept for reuse.

#include "app/framework/BasePool.h"
#include "app/framework/DialogueBox.h"

namespace catalogue {

class DialogueBoxPool : public BasePool<DialogueBoxElementsContainer> {
public:
    DialogueBoxPool() : BasePool(DialogueBox::Pool) {}
};

}  // namespace catalogue
