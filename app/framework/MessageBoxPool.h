#pragma once
// The message box's view pool; freed views are kept for reuse.

#include "app/framework/BasePool.h"
#include "app/framework/MessageBox.h"

namespace catalogue {

class MessageBoxPool : public BasePool<MessageBoxElementsContainer> {
public:
    MessageBoxPool() : BasePool(MessageBox::Pool) {}
};

}  // namespace catalogue
