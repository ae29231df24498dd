/*
 * Connects a pooled side menu view to the page's events, and those events to the methods that open
 * the next page. A tap on an entry raises a page event, whose listener closes the menu through
 * OnEscape and pushes a new page onto the same stack; the favourites button calls its method
 * directly. The instruction chooser is refilled when the language changes and set back to -1 after
 * a choice. Dispose hands the view back and ends the language subscription.
 */
#include "app/MainMenuPage.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/PrivacyPolicyPage.h"
#include "app/SettingsPage.h"
#include "app/framework/PageStack.h"
#include "data/AddonPageDataStorage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "pages/AddonsListPage.h"
#include "pages/InstructionType.h"
#include "pages/ShortInstructionPage.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {
namespace {

// The first text for the language wins. With none the result is an empty string, and the chooser
// still gets its entry, so the indexes of the others do not shift.
std::string TextFor(const std::vector<LocalizedString>& texts, engine::SystemLanguage language) {
    for (const LocalizedString& text : texts) {
        if (text.Language == language) {
            return text.Item;
        }
    }
    return {};
}

}  // namespace

MainMenuPage::MainMenuPage(PageStack& mainPageStack)
    : UIOverlayPage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.ToAddonsButton().OnClick.Subscribe([this] { OnAddonsButtonClick.Raise(); });
    _elementsContainer.InstructionDropdown().OnValueChanged.Subscribe(
        [this](int value) { OnInstructionButtonClick.Raise(value); });
    _elementsContainer.ToPrivacyPolicyButton().OnClick.Subscribe(
        [this] { OnPrivacyPolicyButtonClick.Raise(); });
    _elementsContainer.ToSettingsButton().OnClick.Subscribe(
        [this] { OnSettingsButtonClick.Raise(); });
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    _elementsContainer.BackgroundButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });

    OnAddonsButtonClick.Subscribe(this, &MainMenuPage::ShowAddonsList);
    if (engine::Button* favourites = _elementsContainer.toFavouritesButton) {
        favourites->OnClick.Subscribe([this] { ShowFavourites(); });
    }
    OnInstructionButtonClick.Subscribe(this, &MainMenuPage::ShowShortInstruction);
    // After the page has opened: the reset raises the chooser's change once more, with -1.
    OnInstructionButtonClick.Subscribe([this](int) { ChangeInstructionDropdownIndexToNone(); });
    OnPrivacyPolicyButtonClick.Subscribe(this, &MainMenuPage::ShowPrivacyPolicy);
    OnSettingsButtonClick.Subscribe(this, &MainMenuPage::ShowSettings);
    OnBackButtonClick.Subscribe(this, &MainMenuPage::OnEscape);

    ChangeOptionsInInstructionDropdown(NowLanguage::Instance().Language());
    // The listeners are already attached, so a change raised here arrives as -1, which
    // ShowShortInstruction ignores.
    ChangeInstructionDropdownIndexToNone();
    _languageSubscriptions.Add(NowLanguage::Instance().OnLanguageChange, this,
                               &MainMenuPage::ChangeOptionsInInstructionDropdown);
}

// _mainPageStack is read after OnEscape, so the page must still be alive when that call returns;
// the other Show methods rely on the same.
void MainMenuPage::ShowAddonsList() {
    OnEscape();
    _mainPageStack.ShowPageLast(
        std::make_shared<AddonsListPage>(_mainPageStack, AddonPageDataStorage::Instance()));
}

void MainMenuPage::ShowFavourites() {
    OnEscape();
    _mainPageStack.ShowPageLast(std::make_shared<AddonsListPage>(
        _mainPageStack, AddonPageDataStorage::Instance(), AddonsListPage::Content::Favourites));
}

void MainMenuPage::ShowShortInstruction(int instructionTypeIndex) {
    if (instructionTypeIndex == -1) {
        return;
    }
    OnEscape();
    _mainPageStack.ShowPageLast(std::make_shared<ShortInstructionPage>(
        _mainPageStack, static_cast<InstructionType>(instructionTypeIndex)));
}

void MainMenuPage::ShowPrivacyPolicy() {
    OnEscape();
    _mainPageStack.ShowPageLast(std::make_shared<PrivacyPolicyPage>(_mainPageStack));
}

void MainMenuPage::ShowSettings() {
    OnEscape();
    _mainPageStack.ShowPageLast(std::make_shared<SettingsPage>(_mainPageStack));
}

// The order here decides what a choice opens: the index is cast to InstructionType unchecked, so
// picking the third entry, skins, passes 2. A new order needs the enum to follow.
void MainMenuPage::ChangeOptionsInInstructionDropdown(engine::SystemLanguage language) {
    std::vector<engine::Dropdown::Option> options;
    for (const auto* texts :
         {&_elementsContainer.AddonButtonText(), &_elementsContainer.WorldButtonText(),
          &_elementsContainer.SkinsButtonText()}) {
        options.push_back({TextFor(*texts, language), nullptr});
    }
    engine::Dropdown& dropdown = _elementsContainer.InstructionDropdown();
    // Without this, a language change would add three more entries behind the old ones.
    dropdown.ClearOptions();
    dropdown.AddOptions(std::move(options));
}

void MainMenuPage::ChangeInstructionDropdownIndexToNone() {
    _elementsContainer.InstructionDropdown().SetValue(-1);
}

void MainMenuPage::OnPageStackExit() {
    _elementsContainer.InstructionDropdown().Hide();
    UIOverlayPage::OnPageStackExit();
}

void MainMenuPage::Dispose() {
    UIOverlayPage::Dispose();
    _elementsContainer.SetFree();
    // From here on a language change no longer writes into the view, which the pool may give to
    // another menu.
    _languageSubscriptions.Clear();
}

}  // namespace catalogue
