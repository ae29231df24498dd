#pragma once
// The add-on list page's view pool; freed views are kept for the next list page.

#include "app/framework/BasePool.h"
#include "pages/AddonsListPage.h"

namespace catalogue {

class AddonsListPagePool : public BasePool<AddonsListPageElementsContainer> {
public:
    AddonsListPagePool() : BasePool(AddonsListPage::Pool) {}
};

}  // namespace catalogue
