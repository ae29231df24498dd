#pragma once
// The open-add-on page's view: back, reload, open and rate-us buttons, the progress bar with an
// optional percent label, the result line and every text the page shows (result lines, the retry
// question, the system messages). A reset view has its bar and label at 0. Freed views are kept
// for reuse.

#include <optional>
#include <vector>

#include "app/framework/PooledElementsContainer.h"
#include "loading/AddonOpener.h"
#include "pages/LoadingPercentsText.h"
#include "pages/NativeMessageBoxLocalizedMessages.h"
#include "pages/SliderLoadingBar.h"
#include "prefs/language/LocalizedString.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace catalogue {

class TextLocalization;

class OpenModPageElementsContainer : public PooledElementsContainer<OpenModPageElementsContainer> {
public:
    // Scene data.
    engine::Button* backButton = nullptr;
    engine::Button* reloadButton = nullptr;
    engine::Button* openAddonButton = nullptr;
    engine::Button* rateUsButton = nullptr;
    engine::Slider* loadingBarSlider = nullptr;
    // May be absent: the bar alone then shows the progress.
    engine::Text* loadingBarPercentsText = nullptr;
    TextLocalization* resultText = nullptr;
    std::vector<LocalizedString> waitLocalizedText;
    std::vector<LocalizedString> successLoadingLocalizedText;
    std::vector<LocalizedString> unsuccessLoadingLocalizedText;
    std::vector<LocalizedString> unsuccessLoadingDialogueBoxTextLocalizations;
    NativeMessageBoxLocalizedMessages messageBoxLocalizedMessages;
    // Hands the prepared file to the game.
    AddonOpener addonOpener;

    engine::Button& BackButton() const { return *backButton; }
    engine::Button& ReloadButton() const { return *reloadButton; }
    engine::Button& OpenAddonButton() const { return *openAddonButton; }
    engine::Button& RateUsButton() const { return *rateUsButton; }
    SliderLoadingBar& LoadingBar() { return *_loadingBar; }
    // None when the view has no percent label.
    LoadingPercentsText* PercentsText() { return _percentsText ? &*_percentsText : nullptr; }
    TextLocalization& ResultText() const { return *resultText; }
    const std::vector<LocalizedString>& WaitLocalizedText() const { return waitLocalizedText; }
    const std::vector<LocalizedString>& SuccessLoadingLocalizedText() const {
        return successLoadingLocalizedText;
    }
    const std::vector<LocalizedString>& UnsuccessLoadingLocalizedText() const {
        return unsuccessLoadingLocalizedText;
    }
    const std::vector<LocalizedString>& UnsuccessLoadingDialogueBoxTextLocalizations() const {
        return unsuccessLoadingDialogueBoxTextLocalizations;
    }
    NativeMessageBoxLocalizedMessages& MessageBoxLocalizedMessages() {
        return messageBoxLocalizedMessages;
    }

    void ToBaseState() override;

protected:
    // Also makes the bar and the percent label drivers; throws std::logic_error without a slider.
    void Awake() override;

private:
    std::optional<SliderLoadingBar> _loadingBar;
    std::optional<LoadingPercentsText> _percentsText;
};

}  // namespace catalogue
