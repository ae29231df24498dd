/*
 * Connects a pooled view's buttons to the box's two answer events and ties the tap areas of its
 * native ad to the box's place in the stack. A tap raises an answer event, whose first handler
 * closes the box through OnEscape. The stack callbacks run the base page's step first and then set
 * or shift the disabler counts, where 0 leaves an area open to taps. Dispose hands the view back.
 */
#include "app/framework/DialogueBox.h"

#include <algorithm>

#include "app/framework/NativeAdBoxColliderDisabler.h"
#include "app/framework/NativeComponentsContainer.h"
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

void DialogueBox::OnPageStackEnter() {
    UIOverlayPage::OnPageStackEnter();
    SetDisablers(0);
}

void DialogueBox::OnPageInStackOrderChange(bool isLast) {
    UIOverlayPage::OnPageInStackOrderChange(isLast);
    // Covered at count 0, an area goes to 1 and stops taking taps; on top again it goes back to 0.
    // Being told it is last while already at 0 changes nothing.
    MoveDisablers(isLast ? -1 : 1);
}

void DialogueBox::OnPageStackExit() {
    UIOverlayPage::OnPageStackExit();
    SetDisablers(1);
}

void DialogueBox::SetDisablers(int count) {
    for (NativeAdBoxColliderDisabler* disabler : _elementsContainer.NativeContainer().Disablers()) {
        disabler->SetCountOfDisablers(count);
    }
}

void DialogueBox::MoveDisablers(int by) {
    for (NativeAdBoxColliderDisabler* disabler : _elementsContainer.NativeContainer().Disablers()) {
        // An uncovering never takes a count below none.
        disabler->SetCountOfDisablers(std::max(0, disabler->CountOfDisablers() + by));
    }
}

void DialogueBox::Dispose() {
    UIOverlayPage::Dispose();
    _elementsContainer.SetFree();
}

}  // namespace catalogue
