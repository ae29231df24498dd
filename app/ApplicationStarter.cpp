#include "app/ApplicationStarter.h"

#include "ads/AdsController.h"
#include "ads/ConsentPage.h"
#include "app/PageStack.h"
#include "app/StartLoadingPage.h"
#include "data/AddonPageDataElementsContainer.h"
#include "data/AddonPageDataStorage.h"
#include "pages/AddonsListPage.h"

namespace catalogue {

void ApplicationStarter::Start() {
    if (!adsController->NeedShowConsentPage()) {
        StartLoadingAddonPageDataLocal();
        return;
    }
    PageStack& stack = PageStack::MainPageStack();
    auto consentPage = std::make_shared<ConsentPage>(stack, *adsController);
    consentPage->OnAcceptButtonClick.Subscribe(this,
                                               &ApplicationStarter::StartLoadingAddonPageDataLocal);
    stack.ShowPageAndInsertAtIndex(std::move(consentPage), 0);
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
    _interAdLoader->OnSuccessLoadEnd().Subscribe(this, &ApplicationStarter::ShowInterAd);
    _interAdLoader->OnSuccessLoadEnd().Subscribe(
        this, &ApplicationStarter::FillStorageFromPackagedRecords);
    _interAdLoader->OnSuccessLoadEnd().Subscribe(this, &ApplicationStarter::ShowMainMenu);
    co_await _interAdLoader->Load();
}

void ApplicationStarter::ShowInterAd() {
    adsController->ShowInterAd(nullptr);
}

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
