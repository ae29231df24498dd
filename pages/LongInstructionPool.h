#pragma once
// The long instruction page's view pool; freed views are kept for the next page.

#include "app/framework/BasePool.h"
#include "pages/LongInstructionPage.h"

namespace catalogue {

class LongInstructionPool : public BasePool<LongInstructionPageElementsContainer> {
public:
    LongInstructionPool() : BasePool(LongInstructionPage::Pool) {}
};

}  // namespace catalogue
