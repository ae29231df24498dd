#pragma once
// The privacy policy as an ordinary full-screen page. Its apply button closes it (an
// interstitial may follow, as after any close); its menu button raises OnBackButtonClick, where
// the side menu opens over it. Main thread only.

#include "ads/PrivacyPolicyPageElementsContainer.h"
#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/Event.h"

namespace catalogue {

class PrivacyPolicyPage : public UISimplePage {
public:
    static inline IPool<PrivacyPolicyPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnBackButtonClick;
    engine::Event<> OnApplyButtonClick;

    explicit PrivacyPolicyPage(PageStack& mainPageStack);

    // The menu button's action: the side menu over the page, which stays below it.
    void OnBurgerMenuButton();
    void Dispose() override;
    PrivacyPolicyPageElementsContainer& ElementsContainer() const { return _elementsContainer; }

private:
    PrivacyPolicyPageElementsContainer& _elementsContainer;
};

}  // namespace catalogue
