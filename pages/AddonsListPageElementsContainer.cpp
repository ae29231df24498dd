#include "pages/AddonsListPageElementsContainer.h"

#include "app/framework/ConnectionNotice.h"
#include "engine/ui/Button.h"
#include "pages/AddonsListDynamicScrollRect.h"

namespace catalogue {

void AddonsListPageElementsContainer::Awake() {
    BaseElementsContainer::Awake();
    addonsScrollRect->Initialize();
}

void AddonsListPageElementsContainer::ToBaseState() {
    addonsScrollRect->ToBaseState();
    BaseElementsContainer::ToBaseState();
    menuButton->OnClick.Clear();
    if (connectionNotice != nullptr) {
        connectionNotice->Stop();
    }
}

}  // namespace catalogue
