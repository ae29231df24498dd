#pragma once
// A yes/no question over the page that opens it. Every answer first closes the box, then runs the
// opener's handlers; a tap beside the box answers no. Openers construct it on their own
// LocalPageStack, subscribe to OnYesButtonClick / OnNoButtonClick, fill Text() (SetLocales, then
// SetTextToActualLanguage) and push it there. Main thread only.

#include "app/framework/DialogueBoxElementsContainer.h"
#include "app/framework/IPool.h"
#include "app/framework/UIOverlayPage.h"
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

    // The box's native ad takes taps only while the box is the top of its stack: its tap areas'
    // counts start at 0 when it enters, go up while it is covered and down when it is the top
    // again, and stay up once it has left.
    void OnPageStackEnter() override;
    void OnPageInStackOrderChange(bool isLast) override;
    void OnPageStackExit() override;
    void Dispose() override;

private:
    void SetDisablers(int count);
    void MoveDisablers(int by);

    DialogueBoxElementsContainer& _elementsContainer;
};

}  // namespace catalogue
