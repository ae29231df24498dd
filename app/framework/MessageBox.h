#pragma once
// A box over the page that opens it, with a longer localized text and an OK button; OK and a tap
// beside the box close it. Openers construct it on their own LocalPageStack, fill Text()
// (SetLocales, then SetTextToActualLanguage) and push it there. Main thread only.

#include "app/framework/IPool.h"
#include "app/framework/MessageBoxElementsContainer.h"
#include "app/framework/UIOverlayPage.h"
#include "engine/core/Event.h"

namespace catalogue {

class RoundingLoadingElement;
class TextLocalization;

class MessageBox : public UIOverlayPage {
public:
    static inline IPool<MessageBoxElementsContainer>* Pool = nullptr;

    engine::Event<> OnOkButtonClick;

    explicit MessageBox(PageStack& mainPageStack);

    TextLocalization& Text() const { return _elementsContainer.Text(); }
    // Empty unless filled like Text().
    TextLocalization& Title() const { return _elementsContainer.Title(); }
    // Hidden by the constructor; openers that fill the text later may show it meanwhile.
    RoundingLoadingElement& LoadingElement() const { return _elementsContainer.LoadingElement(); }

    void Dispose() override;

private:
    MessageBoxElementsContainer& _elementsContainer;
};

}  // namespace catalogue
