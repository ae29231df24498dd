#pragma once
// The dialogue box's view: a localized question with yes and no buttons over a dimmed full-area
// button. Freed views are kept for reuse.

#include "app/PooledElementsContainer.h"

namespace engine {
class Button;
}

namespace catalogue {

class TextLocalization;

class DialogueBoxElementsContainer : public PooledElementsContainer<DialogueBoxElementsContainer> {
public:
    // Scene data.
    TextLocalization* text = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* backgroundButton = nullptr;

    TextLocalization& Text() const { return *text; }
    engine::Button& YesButton() const { return *yesButton; }
    engine::Button& NoButton() const { return *noButton; }
    engine::Button& BackgroundButton() const { return *backgroundButton; }

    void ToBaseState() override;
};

}  // namespace catalogue
