#pragma once
// The dialogue box's view: a localized question, a native ad and yes and no buttons over a dimmed
// full-area button. Freed views are kept for reuse.

#include "app/framework/PooledElementsContainer.h"

namespace engine {
class Button;
}

namespace catalogue {

class NativeComponentsContainer;
class TextLocalization;

class DialogueBoxElementsContainer : public PooledElementsContainer<DialogueBoxElementsContainer> {
public:
    // Scene data.
    TextLocalization* text = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* backgroundButton = nullptr;
    NativeComponentsContainer* nativeContainer = nullptr;

    TextLocalization& Text() const { return *text; }
    engine::Button& YesButton() const { return *yesButton; }
    engine::Button& NoButton() const { return *noButton; }
    engine::Button& BackgroundButton() const { return *backgroundButton; }
    NativeComponentsContainer& NativeContainer() const { return *nativeContainer; }

    void ToBaseState() override;
};

}  // namespace catalogue
