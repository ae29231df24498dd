/*
 * Gives a row its layout and its language switcher, and makes this component the current row maker
 * from Awake until OnDestroy.
 */
#include "app/ShellLanguageRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "prefs/LanguageSwitcher.h"

namespace catalogue {

void ShellLanguageRows::FillLanguageRow(engine::GameObject& row) {
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(24.0f);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    auto* switcher = row.AddComponent<LanguageSwitcher>();
    switcher->dropdownSprites = flags;
    switcher->languageTemplate = buttonTemplate;
    switcher->chosenMarkName = "ChosenMark";
}

void ShellLanguageRows::Awake() {
    LanguageRowMaker::SetCurrent(this);
}

void ShellLanguageRows::OnDestroy() {
    // Clears the registration only while it is still this one, so destroying an older maker leaves
    // a newer one in place.
    if (&LanguageRowMaker::Current() == this) {
        LanguageRowMaker::SetCurrent(nullptr);
    }
}

}  // namespace catalogue
