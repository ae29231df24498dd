#pragma once
// Builds add-on list page views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "pages/AddonsListPageElementsContainer.h"

namespace catalogue {

class AddonsListPageCreator : public BaseCreator<AddonsListPageElementsContainer> {};

}  // namespace catalogue
