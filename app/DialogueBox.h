#pragma once
// A yes/no question over the page that opens it. Every answer first closes the box, then runs the
// opener's handlers; a tap beside the box answers no. Openers construct it on their own
// LocalPageStack, subscribe to OnYesButtonClick / OnNoButtonClick, fill Text() (SetLocales, then
// SetTextToActualLanguage) and push it there. Main thread only.

#include "app/DialogueBoxElementsContainer.h"
#include "app/IPool.h"
#include "app/UIOverlayPage.h"
#include "engine/core/Event.h"

namespace catalogue {

class TextLocalization;

class DialogueBox : public UIOverlayPage {
public:
    static inline IPool<DialogueBoxElementsContainer>* Pool = nullptr;

    engine::Event<> OnYesButtonClick;
    engine::Event<> OnNoButtonClick;

    explicit DialogueBox(PageStack& mainPageStack);

    TextLocalization& Text() const { return _elementsContainer.Text(); }

    void Dispose() override;

private:
    DialogueBoxElementsContainer& _elementsContainer;
};

}  // namespace catalogue
