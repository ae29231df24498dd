#pragma once
// The settings: the app's language and its sound. The choosers on the view work by themselves;
// the page only wires the view's header button, which opens the side menu. The back key closes the
// page. Main thread only.

#include "app/SettingsPageElementsContainer.h"
#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/Event.h"

namespace catalogue {

class SettingsPage : public UISimplePage {
public:
    static inline IPool<SettingsPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnBackButtonClick;

    explicit SettingsPage(PageStack& mainPageStack);

    // The header button's action: the side menu over the settings.
    void OnBurgerMenuButton();
    void Dispose() override;

private:
    SettingsPageElementsContainer& _elementsContainer;
};

}  // namespace catalogue
