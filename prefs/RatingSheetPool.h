#pragma once
// The rating sheet's view pool; freed views are kept for reuse.

#include "app/framework/BasePool.h"
#include "prefs/RatingSheetPage.h"

namespace catalogue {

class RatingSheetPool : public BasePool<RatingSheetPageElementsContainer> {
public:
    RatingSheetPool() : BasePool(RatingSheetPage::Pool) {}
};

}  // namespace catalogue
