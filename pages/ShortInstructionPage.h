#pragma once
// The short instruction for one kind of content, opened from the side menu: a few illustrated
// steps, a button to the long instruction for the same kind, and a back button that opens the
// side menu. Main thread only.

#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/Event.h"
#include "pages/InstructionType.h"
#include "pages/ShortInstructionPageElementsContainer.h"

namespace catalogue {

class ShortInstructionPage : public UISimplePage {
public:
    static inline IPool<ShortInstructionPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnBackButtonClick;
    engine::Event<> OnLongInstructionButtonClick;

    // Throws std::out_of_range for a type without content (Shaders); the view then goes back to
    // its pool at once.
    ShortInstructionPage(PageStack& mainPageStack, InstructionType instructionType);

    void OnBurgerMenuButton();
    void ShowLongInstruction();
    void Dispose() override;

    ShortInstructionPageElementsContainer& ElementsContainer() const { return _elementsContainer; }

private:
    ShortInstructionPageElementsContainer& _elementsContainer;
};

}  // namespace catalogue
