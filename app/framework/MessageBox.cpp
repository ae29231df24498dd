/*
 * Connects a pooled view to a single OK event, raised by the button and the backdrop alike, and
 * hands the view back on Dispose.
 */
#include "app/framework/MessageBox.h"

#include "app/framework/RoundingLoadingElement.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace catalogue {

MessageBox::MessageBox(PageStack& mainPageStack)
    : UIOverlayPage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.OkButton().OnClick.Subscribe([this] { OnOkButtonClick.Raise(); });
    _elementsContainer.BackgroundButton().OnClick.Subscribe([this] { OnOkButtonClick.Raise(); });
    // A reset view has its spinner on, which would otherwise show beside a text that is already
    // filled in.
    _elementsContainer.LoadingElement().Object().SetActive(false);
    // Subscribed here, ahead of the opener's handlers, so the box closes before they run.
    OnOkButtonClick.Subscribe(this, &UIBasePage::OnEscape);
}

void MessageBox::Dispose() {
    UIOverlayPage::Dispose();
    _elementsContainer.SetFree();
}

}  // namespace catalogue
