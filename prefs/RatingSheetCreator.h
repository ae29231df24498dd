#pragma once
// Builds rating sheet views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "prefs/RatingSheetPageElementsContainer.h"

namespace catalogue {

class RatingSheetCreator : public BaseCreator<RatingSheetPageElementsContainer> {};

}  // namespace catalogue
