#include "pages/LongInstructionPage.h"

#include <memory>

#include "app/framework/PageNavigator.h"
#include "app/framework/PageStack.h"

namespace catalogue {

LongInstructionPage::LongInstructionPage(PageStack& mainPageStack, InstructionType instructionType)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    OnBackButtonClick.Subscribe(this, &LongInstructionPage::OnBurgerMenuButton);
    try {
        _elementsContainer.SetInstructionType(instructionType);
    } catch (...) {
        // A page that is never made must not keep its view taken and on screen.
        _elementsContainer.SetFree();
        // A constructor that throws leaves no object to dispose of, so the view had to be freed
        // above.
        throw;
    }
}

void LongInstructionPage::OnBurgerMenuButton() {
    PageNavigator::Current().ShowMainMenu(_mainPageStack);
}

void LongInstructionPage::Dispose() {
    UISimplePage::Dispose();
    _elementsContainer.SetFree();
}

}  // namespace catalogue
