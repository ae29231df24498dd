#pragma once
// Builds dialogue box views from the scene's template.

#include "app/BaseCreator.h"
#include "app/DialogueBoxElementsContainer.h"

namespace catalogue {

class DialogueBoxCreator : public BaseCreator<DialogueBoxElementsContainer> {};

}  // namespace catalogue
