/*
 * Links a drop-down to the current language, using an option's index as the language's position
 * among the offered ones. Awake fills in the options that the derived class makes, Start shows the
 * current language and subscribes both ways, and OnDestroy unsubscribes.
 */
#include "prefs/LanguageDropdown.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {

void LanguageDropdown::SetLanguage(int dropdownIndex) {
    NowLanguage::Instance().SetLanguageAt(dropdownIndex);
}

void LanguageDropdown::ShowLanguage(engine::SystemLanguage language) {
    if (engine::Dropdown* dropdown = _dropdown.Get()) {
        dropdown->SetValue(NowLanguage::PositionOf(language));
    }
}

void LanguageDropdown::Awake() {
    engine::Dropdown* dropdown = GetComponent<engine::Dropdown>();
    if (dropdown == nullptr) {
        throw std::logic_error("language chooser on '" + Object().Name() + "' has no drop-down");
    }
    _dropdown = dropdown;
    dropdown->AddOptions(MakeOptions());
}

void LanguageDropdown::Start() {
    NowLanguage& nowLanguage = NowLanguage::Instance();
    // The options are already there from Awake, and the drop-down's own handler is not yet
    // attached, so showing the current language does not set it again.
    ShowLanguage(nowLanguage.Language());
    _subscriptions.Add(nowLanguage.OnLanguageChange, this, &LanguageDropdown::ShowLanguage);
    if (engine::Dropdown* dropdown = _dropdown.Get()) {
        _subscriptions.Add(dropdown->OnValueChanged, this, &LanguageDropdown::SetLanguage);
    }
}

void LanguageDropdown::OnDestroy() {
    _subscriptions.Clear();
}

}  // namespace catalogue
