#pragma once
// The side menu's view: the entries to the add-on list, the instruction chooser, the privacy
// policy and the settings, the back button, and the per-language texts of the instruction
// chooser's entries. Freed views are kept for reuse.

#include <vector>

#include "app/framework/PooledElementsContainer.h"
#include "prefs/language/LocalizedString.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

namespace catalogue {

class MainMenuPageElementsContainer
    : public PooledElementsContainer<MainMenuPageElementsContainer> {
public:
    // Scene data.
    engine::Button* toAddonsButton = nullptr;
    // None when the shop switched favourites off.
    engine::Button* toFavouritesButton = nullptr;
    // -1 is no entry chosen (the placeholder shows).
    engine::Dropdown* instructionDropdown = nullptr;
    engine::Button* toPrivacyPolicyButton = nullptr;
    engine::Button* toSettingsButton = nullptr;
    engine::Button* backButton = nullptr;
    // The dimmed backdrop beside the drawer; a tap there counts as the back button.
    engine::Button* backgroundButton = nullptr;
    std::vector<LocalizedString> addonButtonText;
    std::vector<LocalizedString> worldButtonText;
    std::vector<LocalizedString> skinsButtonText;
    // Carried for a shaders entry; the menu does not offer one.
    std::vector<LocalizedString> shadersButtonText;

    engine::Button& ToAddonsButton() const { return *toAddonsButton; }
    engine::Dropdown& InstructionDropdown() const { return *instructionDropdown; }
    engine::Button& ToPrivacyPolicyButton() const { return *toPrivacyPolicyButton; }
    engine::Button& ToSettingsButton() const { return *toSettingsButton; }
    engine::Button& BackButton() const { return *backButton; }
    engine::Button& BackgroundButton() const { return *backgroundButton; }
    const std::vector<LocalizedString>& AddonButtonText() const { return addonButtonText; }
    const std::vector<LocalizedString>& WorldButtonText() const { return worldButtonText; }
    const std::vector<LocalizedString>& SkinsButtonText() const { return skinsButtonText; }
    const std::vector<LocalizedString>& ShadersButtonText() const { return shadersButtonText; }

    // The base reset, then the buttons without listeners and the chooser without entries or
    // listeners.
    void ToBaseState() override;
};

}  // namespace catalogue
