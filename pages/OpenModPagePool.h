#pragma once
// The open-add-on page's view pool; freed views are kept for reuse.

#include "app/framework/BasePool.h"
#include "pages/OpenModPage.h"

namespace catalogue {

class OpenModPagePool : public BasePool<OpenModPageElementsContainer> {
public:
    OpenModPagePool() : BasePool(OpenModPage::Pool) {}
};

}  // namespace catalogue
