#pragma once
// Builds message box views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "app/framework/MessageBoxElementsContainer.h"

namespace catalogue {

class MessageBoxCreator : public BaseCreator<MessageBoxElementsContainer> {};

}  // namespace catalogue
