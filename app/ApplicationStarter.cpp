/*
 * Leads from launch to the add-on list by one of two paths, chosen by whether a bucket is set.
 * Consent, if needed, comes first and resumes the same choice through an event. Both paths start
 * loading ads and finish in ShowMainMenu. The loaders are members because their work goes on after
 * the starting call has returned.
 */
#include "app/ApplicationStarter.h"

#include "ads/AdsController.h"
#include "ads/ConsentPage.h"
#include "app/StartLoadingPage.h"
#include "app/framework/PageStack.h"
#include "data/AddonPageDataElementsContainer.h"
#include "data/AddonPageDataStorage.h"
#include "pages/AddonsListPage.h"

namespace catalogue {

void ApplicationStarter::Start() {
    if (!adsController->NeedShowConsentPage()) {
        StartChosenPath();
        return;
    }
    PageStack& stack = PageStack::MainPageStack();
    auto consentPage = std::make_shared<ConsentPage>(stack, *adsController);
    // Subscribed before the page is moved into the stack, because the local pointer is empty
    // afterwards.
    consentPage->OnAcceptButtonClick.Subscribe(this, &ApplicationStarter::StartChosenPath);
    stack.ShowPageAndInsertAtIndex(std::move(consentPage), 0);
}

void ApplicationStarter::StartChosenPath() {
    if (bucket) {
        StartLoadingAddonPageDataFromServer();
    } else {
        StartLoadingAddonPageDataLocal();
    }
}

void ApplicationStarter::StartLoadingAddonPageDataFromServer() {
    adsController->StartLoadingAds();
    // No interstitial on this path: the list follows the object list at once.
    _serverStartPath = std::make_unique<ServerStartPath>(
        PageStack::MainPageStack(), AddonPageDataStorage::Instance(), [this] { ShowMainMenu(); },
        *bucket);
    _serverStartPath->Start();
}

void ApplicationStarter::StartLoadingAddonPageDataLocal() {
    // Failures escaping the path reach the report of unhandled errors when the task goes.
    LoadAddonPageDataLocal();
}

engine::Task<void> ApplicationStarter::LoadAddonPageDataLocal() {
    adsController->StartLoadingAds();
    _interAdLoader = std::make_unique<InterAdLoader>(*adsController, cooldownForStartPage);
    PageStack& stack = PageStack::MainPageStack();
    stack.ShowPageAndInsertAtIndex(std::make_shared<StartLoadingPage>(stack, *_interAdLoader), 0);
    // The order of these three subscriptions is the order of the steps: ad, storage, list. They
    // are made before Load, so even a wait that ends at once finds its handlers.
    _interAdLoader->OnSuccessLoadEnd().Subscribe(this, &ApplicationStarter::ShowInterAd);
    _interAdLoader->OnSuccessLoadEnd().Subscribe(
        this, &ApplicationStarter::FillStorageFromPackagedRecords);
    _interAdLoader->OnSuccessLoadEnd().Subscribe(this, &ApplicationStarter::ShowMainMenu);
    co_await _interAdLoader->Load();
}

// Nothing here waits for the ad to close; the next handler goes on as soon as the request returns.
void ApplicationStarter::ShowInterAd() {
    adsController->ShowInterAd(nullptr);
}

// Must run before ShowMainMenu, which builds the list page on this same storage.
void ApplicationStarter::FillStorageFromPackagedRecords() {
    AddonPageDataStorage::Instance().SetKeys(
        addonPagesDataElementsContainer->AddonPagesDataElements);
}

void ApplicationStarter::ShowMainMenu() {
    PageStack& stack = PageStack::MainPageStack();
    stack.ShowPageAndInsertAtIndex(
        std::make_shared<AddonsListPage>(stack, AddonPageDataStorage::Instance()), 0);
}

}  // namespace catalogue
