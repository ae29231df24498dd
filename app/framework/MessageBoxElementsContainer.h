#pragma once
// The message box's view: a localized title, a scrollable localized text over a dimmed full-area
// button, an OK button and a spinner. A reset view is empty, scrolled to the top and shows its
// spinner. Freed views are kept for reuse.

#include "app/framework/PooledElementsContainer.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace catalogue {

class RoundingLoadingElement;
class TextLocalization;

class MessageBoxElementsContainer : public PooledElementsContainer<MessageBoxElementsContainer> {
public:
    // Scene data.
    TextLocalization* text = nullptr;
    engine::ScrollRect* textScrollRect = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* backgroundButton = nullptr;
    RoundingLoadingElement* loadingElement = nullptr;
    // Empty unless the opener fills it.
    TextLocalization* title = nullptr;

    TextLocalization& Text() const { return *text; }
    engine::ScrollRect& TextScrollRect() const { return *textScrollRect; }
    engine::Button& OkButton() const { return *okButton; }
    engine::Button& BackgroundButton() const { return *backgroundButton; }
    RoundingLoadingElement& LoadingElement() const { return *loadingElement; }
    TextLocalization& Title() const { return *title; }

    void ToBaseState() override;
};

}  // namespace catalogue
