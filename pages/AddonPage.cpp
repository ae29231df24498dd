/*
 * Connects one add-on record to a view borrowed from the pool. The constructor wires the buttons,
 * raises the record's priority, then shows whatever the record already holds and requests the
 * missing description and pictures. Later arrivals come through record events, whose handlers read
 * the data back from the record. The reward button leads through an ad, or straight on when there
 * is no ads facade, to the page that opens the add-on file. Dispose() undoes the wiring and gives
 * the view back, so nothing may touch the view after it.
 */
#include "pages/AddonPage.h"

#include <stdexcept>

#include "ads/AdsController.h"
#include "app/framework/ConnectionNotice.h"
#include "app/framework/DialogueBox.h"
#include "app/framework/RoundingLoadingElement.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "pages/FavouriteStar.h"
#include "pages/OpenModPage.h"
#include "pages/RecordConnection.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

AddonPage::AddonPage(PageStack& mainPageStack, std::shared_ptr<AddonPageData> addonPageData)
    : UISimplePage(mainPageStack),
      _elementsContainer(TakeView(Pool)),
      _addonPageData(std::move(addonPageData)) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    _elementsContainer.RewardButton().OnClick.Subscribe([this] { OnRewardButtonClick.Raise(); });
    // The view's reset leaves this indicator on, so it is hidden here and LoadDescription() turns
    // it on again only if the text has to be fetched.
    _elementsContainer.DescriptionLoadingElement().Object().SetActive(false);
    OnBackButtonClick.Subscribe(this, &UIBasePage::OnEscape);
    if (FavouriteStar* star = _elementsContainer.favouriteStar) {
        star->SetRecord(_addonPageData);
    }
    // What this page shows goes before what the pages under it wait for.
    _addonPageData->SetPriority(AddonPageData::Parts::AddonPage, TransferPriority::Visible);
    SetData(*_addonPageData);
    if (ConnectionNotice* notice = _elementsContainer.connectionNotice) {
        FollowRecordConnection(*notice, _addonPageData);
    }
}

// Each part is handled the same way: subscribe first, then show what is already loaded. In this
// order a part that arrives as a result of the request still finds its handler.
void AddonPage::SetData(AddonPageData& addonPageData) {
    // A name shown from the cache gives way to a newer one its download brings.
    _recordSubscriptions.Add(addonPageData.OnAddonNameLoaded, this, &AddonPage::SetTitle);
    if (addonPageData.IsAddonNameLoaded()) {
        SetTitle();
    }
    LoadDescription(addonPageData);
    LoadImages(addonPageData);
    SetRewardButtonAction(addonPageData.RewardAdType);
}

void AddonPage::SetTitle() {
    TextLocalization& title = _elementsContainer.TitleText();
    title.SetLocales(_addonPageData->GetAddonName().Name, Emphasis::Plain);
    title.SetTextToActualLanguage();
}

void AddonPage::LoadDescription(AddonPageData& addonPageData) {
    _recordSubscriptions.Add(addonPageData.OnAddonTextFillLoaded, this,
                             &AddonPage::SetDescriptionAndVersions);
    if (addonPageData.IsAddonTextFillLoaded()) {
        SetDescriptionAndVersions();
    } else {
        _elementsContainer.DescriptionLoadingElement().Object().SetActive(true);
        addonPageData.LoadAddonTextFill();
    }
}

void AddonPage::SetDescriptionAndVersions() {
    const AddonTextFill& fill = _addonPageData->GetAddonTextFill();
    _elementsContainer.DescriptionLoadingElement().Object().SetActive(false);
    // Static because SetDescription() takes a reference; the pointer to the versions is followed
    // only when the record says they exist.
    static const std::vector<LocalizedString> NoVersions;
    _elementsContainer.SetDescription(
        fill.Description, fill.IsSupportedVersionsExist() ? *fill.SupportedVersions : NoVersions);
}

void AddonPage::LoadImages(AddonPageData& addonPageData) {
    _recordSubscriptions.Add(addonPageData.OnImageLoaded, this, &AddonPage::SetImage);
    const int count = addonPageData.ImagesCount();
    // The pictures must exist and be active before the loop, since the view ignores a sprite for
    // an index it is not showing.
    _elementsContainer.SetImageCount(count);
    for (int index = 0; index < count; ++index) {
        if (addonPageData.IsImageLoaded(index)) {
            SetImage(index);
        } else {
            addonPageData.LoadImage(index);
        }
    }
}

void AddonPage::SetImage(int index) {
    ShowImage(index);
}

engine::Task<void> AddonPage::ShowImage(int index) {
    // The sprite is awaited even when already loaded, so pictures may appear in a different order
    // from their indices; each one carries its own index.
    std::shared_ptr<engine::Sprite> sprite = co_await _addonPageData->GetImage(index);
    // The view may serve another page by now.
    if (!IsDisposed()) {
        _elementsContainer.SetImage(index, std::move(sprite));
    }
}

// Chooses what a reward click does: InterAd goes directly to the ad, while RewardAd puts a
// question first. Each call adds a handler, so it is meant to run once per page.
void AddonPage::SetRewardButtonAction(RewardAdType rewardAdType) {
    switch (rewardAdType) {
        case RewardAdType::InterAd:
            OnRewardButtonClick.Subscribe(this, &AddonPage::ShowInterAdWithRewardAction);
            return;
        case RewardAdType::RewardAd:
            OnRewardButtonClick.Subscribe(this, &AddonPage::ShowDialogueBoxWithVideoAdQuestion);
            return;
    }
    throw std::invalid_argument("Unknown RewardAdType");
}

void AddonPage::ShowDialogueBoxWithVideoAdQuestion() {
    auto dialogue = std::make_shared<DialogueBox>(LocalPageStack());
    // Only the yes button is given an action, so any other way of closing the box leaves the
    // add-on unopened.
    dialogue->OnYesButtonClick.Subscribe(this, &AddonPage::ShowVideoAdWithRewardAction);
    dialogue->Text().SetLocales(_elementsContainer.WatchRewardAdTextLocalizations(),
                                Emphasis::Plain);
    dialogue->Text().SetTextToActualLanguage();
    LocalPageStack().ShowPageLast(dialogue);
}

void AddonPage::ShowInterAdWithRewardAction() {
    AdsController* ads = AdsController::Instance();
    if (ads == nullptr) {
        StartLoadingAddonAndOpenModPage();
        return;
    }
    ads->ShowInterAd(AfterTheAd());
}

void AddonPage::ShowVideoAdWithRewardAction() {
    AdsController* ads = AdsController::Instance();
    if (ads == nullptr) {
        StartLoadingAddonAndOpenModPage();
        return;
    }
    ads->ShowVideoAd(AfterTheAd());
}

AdsResultAction AddonPage::AfterTheAd() {
    // Whatever the ad came to, the add-on is the user's; a page gone meanwhile opens nothing.
    return [this, alive = Watch()](AdsResult) {
        // The lifetime token has to be tested first: IsDisposed() reads the page itself, which may
        // already be destroyed when the ad calls back.
        if (alive.IsAlive() && !IsDisposed()) {
            StartLoadingAddonAndOpenModPage();
        }
    };
}

void AddonPage::StartLoadingAddonAndOpenModPage() {
    ILoaderInFile& loader = _addonPageData->AddonLoader();
    _addonPageData->SetPriority(AddonPageData::Parts::AddonFile, TransferPriority::Visible);
    // The page is built and pushed before Load() starts, so it is in place before this load can
    // raise an event.
    _mainPageStack.ShowPageLast(std::make_shared<OpenModPage>(_mainPageStack, loader));
    // Nobody waits for the load: its events drive the open-add-on page.
    loader.Load();
}

void AddonPage::Dispose() {
    UISimplePage::Dispose();
    // Subscriptions go before the cancellations, so no event raised by cancelling can reach a page
    // that is closing. The add-on file's own load is not cancelled here.
    _recordSubscriptions.Clear();
    _addonPageData->CancelAddonTextFillLoading();
    _addonPageData->CancelAllImageLoading();
    if (FavouriteStar* star = _elementsContainer.favouriteStar) {
        star->SetRecord(nullptr);
    }
    // Last, because the star above belongs to this view, and once freed the view may be handed to
    // another page.
    _elementsContainer.SetFree();
}

}  // namespace catalogue
