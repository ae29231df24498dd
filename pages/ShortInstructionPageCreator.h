#pragma once
// Builds short instruction page views from the scene's template.

#include "app/framework/BaseCreator.h"
#include "pages/ShortInstructionPageElementsContainer.h"

namespace catalogue {

class ShortInstructionPageCreator : public BaseCreator<ShortInstructionPageElementsContainer> {};

}  // namespace catalogue
