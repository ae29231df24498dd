#pragma once
// A language drop-down whose options are pictures (flags), one per offered language.
// Main thread only.

#include <vector>

#include "prefs/LanguageDropdown.h"
#include "prefs/language/LocalizedSprite.h"

namespace catalogue {

class LanguageSpriteDropdown : public LanguageDropdown {
public:
    // Scene data, set before the object first becomes active: one picture per offered language.
    std::vector<LocalizedSprite> dropdownSprites;

    void ChangeLanguageInDropdownList(engine::SystemLanguage language) { ShowLanguage(language); }

protected:
    // Throws std::invalid_argument for a language listed twice or an offered one without picture.
    std::vector<engine::Dropdown::Option> MakeOptions() const override;
};

}  // namespace catalogue
