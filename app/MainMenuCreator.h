#pragma once
// Builds side menu views from the scene's template.

#include "app/BaseCreator.h"
#include "app/MainMenuPageElementsContainer.h"

namespace catalogue {

class MainMenuCreator : public BaseCreator<MainMenuPageElementsContainer> {};

}  // namespace catalogue
