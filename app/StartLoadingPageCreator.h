#pragma once
// Builds start loading page views from the scene's template.

#include "app/StartLoadingPageElementsContainer.h"
#include "app/framework/BaseCreator.h"

namespace catalogue {

class StartLoadingPageCreator : public BaseCreator<StartLoadingPageElementsContainer> {};

}  // namespace catalogue
