/*
 * Joins a pooled view's three buttons to the two answer events, taking the view on construction
 * and handing it back in Dispose.
 */
#include "app/DialogueBox.h"

#include "engine/ui/Button.h"

namespace catalogue {

DialogueBox::DialogueBox(PageStack& mainPageStack)
    : UIOverlayPage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.YesButton().OnClick.Subscribe([this] { OnYesButtonClick.Raise(); });
    _elementsContainer.NoButton().OnClick.Subscribe([this] { OnNoButtonClick.Raise(); });
    _elementsContainer.BackgroundButton().OnClick.Subscribe([this] { OnNoButtonClick.Raise(); });
    // Subscribed before any opener's handler, so every answer closes the box first.
    OnYesButtonClick.Subscribe(this, &UIBasePage::OnEscape);
    OnNoButtonClick.Subscribe(this, &UIBasePage::OnEscape);
}

void DialogueBox::Dispose() {
    UIOverlayPage::Dispose();
    // Freed last: once back in the pool, the view may serve another box.
    _elementsContainer.SetFree();
}

}  // namespace catalogue
