/*
 * Supplies the text options of the language drop-down, taking labels from a fixed table and
 * falling back on the engine's name. The base class calls MakeOptions once from Awake and
 * afterwards treats an option's index as a language position.
 */
#include "prefs/LanguageTextDropdown.h"

#include <string>

#include "prefs/language/NowLanguage.h"

namespace catalogue {

std::string_view LanguageTextDropdown::DisplayName(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // The literals last for the whole run, so the returned view of a listed name never dangles.
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Indonesian:
            return "Bahasa Indonesia";
        case SystemLanguage::Russian:
            return "Русский";
        case SystemLanguage::Portuguese:
            return "Português";
        case SystemLanguage::French:
            return "Français";
        case SystemLanguage::German:
            return "Deutsch";
        case SystemLanguage::Polish:
            return "Polska";
        case SystemLanguage::Spanish:
            return "Español";
        case SystemLanguage::Italian:
            return "Italiano";
        default:
            return engine::SystemLanguageName(language);
    }
}

std::vector<engine::Dropdown::Option> LanguageTextDropdown::MakeOptions() const {
    std::vector<engine::Dropdown::Option> options;
    // The order must stay that of PossibleLanguages, with nothing skipped, or a choice would set
    // the wrong language.
    for (engine::SystemLanguage language : NowLanguage::PossibleLanguages()) {
        options.push_back({std::string(DisplayName(language)), nullptr});
    }
    return options;
}

}  // namespace catalogue
