/*
 * Connects one instruction view to the page navigation. The constructor takes a view from the
 * pool, passes its button clicks on as the page's own events and subscribes the page's handlers to
 * those, which open the side menu or the long instruction. Dispose returns the view to the pool
 * once the base class has finished.
 */
#include "pages/ShortInstructionPage.h"

#include <memory>

#include "app/framework/PageNavigator.h"
#include "app/framework/PageStack.h"
#include "pages/LongInstructionPage.h"

namespace catalogue {

ShortInstructionPage::ShortInstructionPage(PageStack& mainPageStack,
                                           InstructionType instructionType)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    _elementsContainer.OnLongInstructionButton().OnClick.Subscribe(
        [this] { OnLongInstructionButtonClick.Raise(); });
    OnBackButtonClick.Subscribe(this, &ShortInstructionPage::OnBurgerMenuButton);
    OnLongInstructionButtonClick.Subscribe(this, &ShortInstructionPage::ShowLongInstruction);
    try {
        _elementsContainer.SetInstructionType(instructionType);
    } catch (...) {
        // A page that is never made must not keep its view taken and on screen.
        _elementsContainer.SetFree();
        throw;
    }
}

void ShortInstructionPage::OnBurgerMenuButton() {
    PageNavigator::Current().ShowMainMenu(_mainPageStack);
}

void ShortInstructionPage::ShowLongInstruction() {
    // The kind is read back from the view, which holds the one set in the constructor, so both
    // instructions match.
    _mainPageStack.ShowPageLast(std::make_shared<LongInstructionPage>(
        _mainPageStack, _elementsContainer.GetInstructionType()));
}

void ShortInstructionPage::Dispose() {
    UISimplePage::Dispose();
    _elementsContainer.SetFree();
}

}  // namespace catalogue
