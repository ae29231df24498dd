#pragma once
// One message in every language the app speaks, shown through the current MessageBoxPresenter
// (the app's own box once the shell has installed it, else a system box in the language that is
// current when it is shown, English when that language has no text). Main thread only.

#include <vector>

#include "prefs/language/LocalizationConverter.h"
#include "prefs/language/LocalizedString.h"

namespace catalogue {

class NativeMessageBox {
public:
    // Throws std::invalid_argument when a language occurs twice or there is no English text to
    // fall back on.
    explicit NativeMessageBox(const std::vector<catalogue::LocalizedString>& localizedTexts);

    // The text of the current language, else the English one.
    const std::string& Text() const;
    void Show() const;

private:
    catalogue::LocalizedTexts _localizedTexts;
    std::vector<catalogue::LocalizedString> _textsInList;
};

}  // namespace catalogue
