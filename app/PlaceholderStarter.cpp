/*
 * Loader events drive this start-up: success first puts the packaged records into the storage,
 * then opens the list page built over that storage.
 */
#include "app/PlaceholderStarter.h"

#include "app/PageStack.h"
#include "app/StartLoadingPage.h"
#include "data/AddonPageDataElementsContainer.h"
#include "data/AddonPageDataStorage.h"
#include "pages/AddonsListPage.h"

namespace catalogue {

void PlaceholderStarter::Start() {
    _loader = std::make_unique<PlaceholderStartLoader>(loadingSeconds, loadingResult);
    // Subscribed in the order they must run, since the list page is built on the storage that
    // FillStorage fills.
    _loader->OnSuccessLoadEnd().Subscribe(this, &PlaceholderStarter::FillStorage);
    _loader->OnSuccessLoadEnd().Subscribe(this, &PlaceholderStarter::ShowAddonsList);
    PageStack& stack = PageStack::MainPageStack();
    stack.ShowPageLast(std::make_shared<StartLoadingPage>(stack, *_loader));
    // Comes last, so that the handlers and the page are already listening when loading starts.
    _loader->Load();
}

void PlaceholderStarter::FillStorage() {
    AddonPageDataStorage::Instance().SetKeys(
        addonPageDataElementsContainer->AddonPagesDataElements);
}

void PlaceholderStarter::ShowAddonsList() {
    PageStack& stack = PageStack::MainPageStack();
    stack.ShowPageAndInsertAtIndex(
        std::make_shared<AddonsListPage>(stack, AddonPageDataStorage::Instance()), 0);
}

}  // namespace catalogue
