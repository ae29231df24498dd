/*
 * Clears the button's click listeners so that a reused view does not call the page that had it
 * before.
 */
#include "app/SettingsPageElementsContainer.h"

#include "engine/ui/Button.h"

namespace catalogue {

void SettingsPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    backButton->OnClick.Clear();
}

}  // namespace catalogue
