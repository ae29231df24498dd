#pragma once
// Builds open-add-on page views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "pages/OpenModPageElementsContainer.h"

namespace catalogue {

class OpenModPageCreator : public BaseCreator<OpenModPageElementsContainer> {};

}  // namespace catalogue
