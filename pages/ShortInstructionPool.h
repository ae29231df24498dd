#pragma once
// The short instruction page's view pool; freed views are kept for the next page.

#include "app/framework/BasePool.h"
#include "pages/ShortInstructionPage.h"

namespace catalogue {

class ShortInstructionPool : public BasePool<ShortInstructionPageElementsContainer> {
public:
    ShortInstructionPool() : BasePool(ShortInstructionPage::Pool) {}
};

}  // namespace catalogue
