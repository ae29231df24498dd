#pragma once
// The settings page's view: its header button, and the language and sound choosers, which are
// self-contained components that need nothing of the page. Freed views are kept for reuse.

#include "app/framework/PooledElementsContainer.h"

namespace engine {
class Button;
}

namespace catalogue {

class SettingsPageElementsContainer
    : public PooledElementsContainer<SettingsPageElementsContainer> {
public:
    // Scene data.
    engine::Button* backButton = nullptr;

    engine::Button& BackButton() const { return *backButton; }

    void ToBaseState() override;
};

}  // namespace catalogue
