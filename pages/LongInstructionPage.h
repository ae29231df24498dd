#pragma once
// The long instruction for one kind of content, opened from its short instruction: every step in
// detail with the fallbacks, and a back button that opens the side menu. Main thread only.

#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/Event.h"
#include "pages/InstructionType.h"
#include "pages/LongInstructionPageElementsContainer.h"

namespace catalogue {

class LongInstructionPage : public UISimplePage {
public:
    static inline IPool<LongInstructionPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnBackButtonClick;

    // Throws std::out_of_range for a type without content (Shaders); the view then goes back to
    // its pool at once.
    LongInstructionPage(PageStack& mainPageStack, InstructionType instructionType);

    void OnBurgerMenuButton();
    void Dispose() override;

    LongInstructionPageElementsContainer& ElementsContainer() const { return _elementsContainer; }

private:
    LongInstructionPageElementsContainer& _elementsContainer;
};

}  // namespace catalogue
