#include "ads/PrivacyPolicyPage.h"

#include "engine/ui/Button.h"

namespace catalogue {

PrivacyPolicyPage::PrivacyPolicyPage(PageStack& mainPageStack)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    _elementsContainer.ApplyButton().OnClick.Subscribe([this] { OnApplyButtonClick.Raise(); });
    OnApplyButtonClick.Subscribe(this, &PrivacyPolicyPage::OnEscape);
}

void PrivacyPolicyPage::Dispose() {
    UISimplePage::Dispose();
    _elementsContainer.SetFree();
}

}  // namespace catalogue
