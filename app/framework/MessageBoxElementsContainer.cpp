#include "app/framework/MessageBoxElementsContainer.h"

#include "app/framework/RoundingLoadingElement.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

void MessageBoxElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    okButton->OnClick.Clear();
    backgroundButton->OnClick.Clear();
    // Scrolled while the text is still there: an empty content has no top to scroll to.
    textScrollRect->StopMovement();
    textScrollRect->SetVerticalNormalizedPosition(1.0f);
    text->ClearLocales();
    title->ClearLocales();
    loadingElement->Object().SetActive(true);
}

}  // namespace catalogue
