#pragma once
// Builds long instruction page views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "pages/LongInstructionPageElementsContainer.h"

namespace catalogue {

class LongInstructionPageCreator : public BaseCreator<LongInstructionPageElementsContainer> {};

}  // namespace catalogue
