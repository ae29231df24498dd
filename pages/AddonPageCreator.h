#pragma once
// Builds add-on page views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "pages/AddonPageElementsContainer.h"

namespace catalogue {

class AddonPageCreator : public BaseCreator<AddonPageElementsContainer> {};

}  // namespace catalogue
