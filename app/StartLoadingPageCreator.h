#pragma once
// Builds start loading page views from the scene's template.

#include "app/BaseCreator.h"
#include "app/StartLoadingPageElementsContainer.h"

namespace catalogue {

class StartLoadingPageCreator : public BaseCreator<StartLoadingPageElementsContainer> {};

}  // namespace catalogue
