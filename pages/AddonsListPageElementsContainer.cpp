#include "pages/AddonsListPageElementsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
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
    if (HasSearch()) {
        searchButton->OnClick.Clear();
        clearSearchButton->OnClick.Clear();
        searchField->OnValueChanged.Clear();
        searchField->SetValue("", engine::Notify::No);
        searchField->Object().SetActive(false);
        headerTitle->SetActive(true);
        noMatches->SetActive(false);
    }
}

}  // namespace catalogue
