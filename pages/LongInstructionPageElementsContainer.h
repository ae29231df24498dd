#pragma once
// The long instruction page's view: the back button and the scroll view of blocks for the chosen
// kind of content. Freed views are kept for reuse.

#include "pages/InstructionPageElementsContainer.h"

namespace catalogue {

class LongInstructionPageElementsContainer
    : public InstructionPageElementsContainer<LongInstructionPageElementsContainer> {};

}  // namespace catalogue
