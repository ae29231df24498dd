#pragma once
// Builds message box views from the scene's template.

#include "app/BaseCreator.h"
#include "app/MessageBoxElementsContainer.h"

namespace catalogue {

class MessageBoxCreator : public BaseCreator<MessageBoxElementsContainer> {};

}  // namespace catalogue
