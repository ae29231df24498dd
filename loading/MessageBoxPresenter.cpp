/*
 * Keeps one pointer to the installed presenter for the whole program, with a built-in presenter to
 * fall back on while it is null. Current reads the pointer at each call, so SetCurrent takes
 * effect from the next call on, while a reference taken earlier still names the former presenter.
 */
#include "loading/MessageBoxPresenter.h"

#include "loading/NativeMessageBoxWrapper.h"
#include "prefs/language/LocalizationConverter.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {

namespace {

// The default until one is installed: the system box, titled with the app's name.
class SystemMessageBoxPresenter : public MessageBoxPresenter {
public:
    // The title passed in goes unused, since NativeMessageBoxWrapper::Show takes the message alone
    // and sets its own.
    void Show(const std::vector<catalogue::LocalizedString>&,
              const std::vector<catalogue::LocalizedString>& text) override {
        ShowInSystemBox(text);
    }
};

// Returns the pointer by reference so that SetCurrent can assign through it.
MessageBoxPresenter*& Installed() {
    static MessageBoxPresenter* presenter = nullptr;
    return presenter;
}

}  // namespace

void MessageBoxPresenter::ShowInSystemBox(const std::vector<catalogue::LocalizedString>& text) {
    const catalogue::LocalizedTexts texts =
        catalogue::LocalizationConverter::Convert(text, catalogue::Emphasis::Plain);
    const auto found = texts.find(catalogue::NowLanguage::Instance().Language());
    NativeMessageBoxWrapper::Show(found != texts.end() ? found->second
                                                       : texts.at(engine::SystemLanguage::English));
}

MessageBoxPresenter& MessageBoxPresenter::Current() {
    static SystemMessageBoxPresenter fallback;
    MessageBoxPresenter* installed = Installed();
    return installed != nullptr ? *installed : fallback;
}

void MessageBoxPresenter::SetCurrent(MessageBoxPresenter* presenter) {
    Installed() = presenter;
}

}  // namespace catalogue
