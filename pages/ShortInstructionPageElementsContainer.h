#pragma once
// The short instruction page's view: the back button, the button to the long instruction and the
// scroll view of blocks for the chosen kind of content. Freed views are kept for reuse.

#include "engine/ui/Button.h"
#include "pages/InstructionPageElementsContainer.h"

namespace catalogue {

class ShortInstructionPageElementsContainer
    : public InstructionPageElementsContainer<ShortInstructionPageElementsContainer> {
public:
    // Scene data.
    engine::Button* onLongInstructionButton = nullptr;

    engine::Button& OnLongInstructionButton() const { return *onLongInstructionButton; }

protected:
    void ClearOwnButtons() override { OnLongInstructionButton().OnClick.Clear(); }
};

}  // namespace catalogue
