#pragma once
// Builds settings page views from the scene's template.

#include "app/BaseCreator.h"
#include "app/SettingsPageElementsContainer.h"

namespace catalogue {

class SettingsCreator : public BaseCreator<SettingsPageElementsContainer> {};

}  // namespace catalogue
