/*
 * Routes the view's button clicks through the page's own events, so outside listeners can
 * subscribe beside the built-in actions, opening the side menu and closing the page.
 */
#include "ads/PrivacyPolicyPage.h"

#include <memory>

#include "app/framework/PageNavigator.h"
#include "app/framework/PageStack.h"
#include "engine/ui/Button.h"

namespace catalogue {

PrivacyPolicyPage::PrivacyPolicyPage(PageStack& mainPageStack)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    _elementsContainer.ApplyButton().OnClick.Subscribe([this] { OnApplyButtonClick.Raise(); });
    OnBackButtonClick.Subscribe(this, &PrivacyPolicyPage::OnBurgerMenuButton);
    OnApplyButtonClick.Subscribe(this, &PrivacyPolicyPage::OnEscape);
}

void PrivacyPolicyPage::OnBurgerMenuButton() {
    PageNavigator::Current().ShowMainMenu(_mainPageStack);
}

void PrivacyPolicyPage::Dispose() {
    UISimplePage::Dispose();
    // The view goes back last, because once freed another page may take it.
    _elementsContainer.SetFree();
}

}  // namespace catalogue
