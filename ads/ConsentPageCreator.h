#pragma once
// Builds consent page views from the scene's template.

#include "ads/ConsentPageElementsContainer.h"
#include "app/framework/BaseCreator.h"

namespace catalogue {

class ConsentPageCreator : public BaseCreator<ConsentPageElementsContainer> {};

}  // namespace catalogue
