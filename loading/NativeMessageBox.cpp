/*
 * Holds the texts in two forms: converted for lookup by language, which serves Text and the check
 * for English, and as the list given, which Show hands on so that the presenter can choose the
 * language itself.
 */
#include "loading/NativeMessageBox.h"

#include <stdexcept>

#include "loading/MessageBoxPresenter.h"
#include "loading/NativeMessageBoxWrapper.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {

NativeMessageBox::NativeMessageBox(const std::vector<catalogue::LocalizedString>& localizedTexts)
    : _localizedTexts(
          catalogue::LocalizationConverter::Convert(localizedTexts, catalogue::Emphasis::Plain)),
      _textsInList(localizedTexts) {
    // Checked once here, so Text can fall back on the English entry without testing for it.
    if (!_localizedTexts.contains(engine::SystemLanguage::English)) {
        throw std::invalid_argument("a system message needs an English text to fall back on");
    }
}

// The reference points into this object's own texts and must not outlive it.
const std::string& NativeMessageBox::Text() const {
    const auto found = _localizedTexts.find(catalogue::NowLanguage::Instance().Language());
    return found != _localizedTexts.end() ? found->second
                                          : _localizedTexts.at(engine::SystemLanguage::English);
}

// Asks for the current presenter at each call, so a message built before the app's box is
// installed still appears in that box.
void NativeMessageBox::Show() const {
    // The app's name heads every message of the hand-over and the preparation.
    static const std::vector<catalogue::LocalizedString> Title = {
        {engine::SystemLanguage::English, NativeMessageBoxWrapper::Title},
        {engine::SystemLanguage::Indonesian, "Katalog Add-on"}};
    MessageBoxPresenter::Current().Show(Title, _textsInList);
}

}  // namespace catalogue
