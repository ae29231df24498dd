#pragma once
// The add-on page's view pool; freed views are kept for reuse.

#include "app/framework/BasePool.h"
#include "pages/AddonPage.h"

namespace catalogue {

class AddonPagePool : public BasePool<AddonPageElementsContainer> {
public:
    AddonPagePool() : BasePool(AddonPage::Pool) {}
};

}  // namespace catalogue
