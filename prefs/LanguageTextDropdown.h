#pragma once
// A language drop-down whose options are the language names, each written in its own language.
// Main thread only.

#include <string_view>

#include "prefs/LanguageDropdown.h"

namespace catalogue {

class LanguageTextDropdown : public LanguageDropdown {
public:
    // "English", "Bahasa Indonesia", "Русский", ...; the engine's English name for the rest.
    static std::string_view DisplayName(engine::SystemLanguage language);

    void LanguageChange(engine::SystemLanguage language) { ShowLanguage(language); }

protected:
    std::vector<engine::Dropdown::Option> MakeOptions() const override;
};

}  // namespace catalogue
