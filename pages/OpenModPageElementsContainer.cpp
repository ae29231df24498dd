/*
 * Wraps the slider and the optional label in progress drivers, and clears a view between pages.
 * Awake must have run before ToBaseState, which dereferences the bar driver unchecked.
 */
#include "pages/OpenModPageElementsContainer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace catalogue {

void OpenModPageElementsContainer::Awake() {
    BaseElementsContainer::Awake();
    if (loadingBarSlider == nullptr) {
        throw std::logic_error("open-add-on view '" + Object().Name() + "' has no loading bar");
    }
    _loadingBar.emplace(*loadingBarSlider);
    if (loadingBarPercentsText != nullptr) {
        _percentsText.emplace(*loadingBarPercentsText);
    }
}

void OpenModPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    // Drops the previous page's click handlers, which capture that page and would otherwise still
    // fire on a reused view.
    for (engine::Button* button : {backButton, reloadButton, openAddonButton, rateUsButton}) {
        button->OnClick.Clear();
    }
    _loadingBar->SetLoadingBarProgres(0);
    if (_percentsText) {
        _percentsText->SetLoadingBarProgres(0);
    }
}

}  // namespace catalogue
