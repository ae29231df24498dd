/*
 * Strips a used side menu view of its listeners and chooser entries, so that they are not carried
 * over to the next page that takes the view.
 */
#include "app/MainMenuPageElementsContainer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

namespace catalogue {

void MainMenuPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    // These buttons are dereferenced unchecked, so the scene must supply them.
    for (engine::Button* button :
         {toAddonsButton, toPrivacyPolicyButton, toSettingsButton, backButton, backgroundButton}) {
        button->OnClick.Clear();
    }
    if (toFavouritesButton != nullptr) {
        toFavouritesButton->OnClick.Clear();
    }
    InstructionDropdown().Hide();
    InstructionDropdown().ClearOptions();
    InstructionDropdown().OnValueChanged.Clear();
}

}  // namespace catalogue
