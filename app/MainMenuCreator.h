#pragma once
// Builds side menu views from the scene's template.

#include "app/MainMenuPageElementsContainer.h"
#include "app/framework/BaseCreator.h"

namespace catalogue {

class MainMenuCreator : public BaseCreator<MainMenuPageElementsContainer> {};

}  // namespace catalogue
