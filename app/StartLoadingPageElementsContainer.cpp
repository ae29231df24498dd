/*
 * Drops the restart button's click listeners, which capture the page that is letting the view go.
 */
#include "app/StartLoadingPageElementsContainer.h"

#include "engine/ui/Button.h"

namespace catalogue {

void StartLoadingPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    restartButton->OnClick.Clear();
}

}  // namespace catalogue
