#pragma once
// The start loading page's view pool: the page shows once per run, so a freed view is destroyed.

#include "app/StartLoadingPage.h"
#include "app/framework/BasePool.h"

namespace catalogue {

class StartLoadingPagePool : public BasePool<StartLoadingPageElementsContainer> {
public:
    StartLoadingPagePool() : BasePool(StartLoadingPage::Pool, FreedViews::Destroy) {}
};

}  // namespace catalogue
