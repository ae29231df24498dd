/*
 * Takes a pooled settings view, routes its header button through OnBackButtonClick to
 * OnBurgerMenuButton, which opens the side menu on the same stack, and releases the view in
 * Dispose.
 */
#include "app/SettingsPage.h"

#include <memory>

#include "app/MainMenuPage.h"
#include "app/framework/PageStack.h"
#include "engine/ui/Button.h"

namespace catalogue {

SettingsPage::SettingsPage(PageStack& mainPageStack)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    OnBackButtonClick.Subscribe(this, &SettingsPage::OnBurgerMenuButton);
}

void SettingsPage::OnBurgerMenuButton() {
    _mainPageStack.ShowPageLast(std::make_shared<MainMenuPage>(_mainPageStack));
}

void SettingsPage::Dispose() {
    UISimplePage::Dispose();
    // Comes last, because the view may serve another page afterwards.
    _elementsContainer.SetFree();
}

}  // namespace catalogue
