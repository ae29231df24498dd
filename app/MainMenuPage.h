#pragma once
// The side menu, drawn over the page it was opened from: entries to the add-on list, the
// installation instructions (a chooser of add-ons, worlds and skins in the current language), the
// privacy policy and the settings, and a back button. Every entry first closes the menu and then
// opens its page on top of the main stack. Main thread only.

#include "app/MainMenuPageElementsContainer.h"
#include "app/framework/IPool.h"
#include "app/framework/UIOverlayPage.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/SystemLanguage.h"

namespace catalogue {

class MainMenuPage : public UIOverlayPage {
public:
    static inline IPool<MainMenuPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnAddonsButtonClick;
    // The chosen entry's index, which is the InstructionType shown; -1 when the chooser is reset.
    engine::Event<int> OnInstructionButtonClick;
    engine::Event<> OnPrivacyPolicyButtonClick;
    engine::Event<> OnSettingsButtonClick;
    engine::Event<> OnBackButtonClick;

    // Openers pass their own stack, the main stack.
    explicit MainMenuPage(PageStack& mainPageStack);

    void ShowAddonsList();
    // The list of the starred add-ons over the current page.
    void ShowFavourites();
    // -1 (no entry chosen) opens nothing.
    void ShowShortInstruction(int instructionTypeIndex);
    void ShowPrivacyPolicy();
    void ShowSettings();
    // The add-on, world and skins entries, in that order, with the language's texts (an entry
    // without one has an empty text).
    void ChangeOptionsInInstructionDropdown(engine::SystemLanguage language);
    void ChangeInstructionDropdownIndexToNone();
    // Also closes the chooser's open list, which sits on a canvas of its own and would otherwise
    // take taps while the menu fades out.
    void OnPageStackExit() override;
    void Dispose() override;

    MainMenuPageElementsContainer& ElementsContainer() const { return _elementsContainer; }

private:
    MainMenuPageElementsContainer& _elementsContainer;
    engine::Subscriptions _languageSubscriptions;
};

}  // namespace catalogue
