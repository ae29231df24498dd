#pragma once
// Builds settings page views from the scene's template.

#include "app/SettingsPageElementsContainer.h"
#include "app/framework/BaseCreator.h"

namespace catalogue {

class SettingsCreator : public BaseCreator<SettingsPageElementsContainer> {};

}  // namespace catalogue
