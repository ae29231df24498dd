/*
 * Takes a view from Pool, fills it for the given facade, forwards its accept click, and gives it
 * back on Dispose.
 */
#include "ads/ConsentPage.h"

#include "engine/ui/Button.h"

namespace catalogue {

ConsentPage::ConsentPage(PageStack& mainPageStack, AdsController& adsController)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.AcceptButton().OnClick.Subscribe([this] { OnAcceptButtonClick.Raise(); });
    // Must precede CreateTogglesForEveryAd, which asks the networks through this pointer.
    _elementsContainer.AdsController = &adsController;
    _elementsContainer.CreateTogglesForEveryAd();
}

void ConsentPage::Dispose() {
    UISimplePage::Dispose();
    _elementsContainer.SetFree();
}

}  // namespace catalogue
