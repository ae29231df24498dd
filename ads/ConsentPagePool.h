#pragma once
// The consent page's view pool: the page shows at most once per run, so a freed view is destroyed.

#include "ads/ConsentPage.h"
#include "app/framework/BasePool.h"

namespace catalogue {

class ConsentPagePool : public BasePool<ConsentPageElementsContainer> {
public:
    ConsentPagePool() : BasePool(ConsentPage::Pool, FreedViews::Destroy) {}
};

}  // namespace catalogue
