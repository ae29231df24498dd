#pragma once
// Builds dialogue box views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "app/framework/DialogueBoxElementsContainer.h"

namespace catalogue {

class DialogueBoxCreator : public BaseCreator<DialogueBoxElementsContainer> {};

}  // namespace catalogue
