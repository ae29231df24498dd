#include "pages/AddonsListCard.h"

#include <utility>

#include "app/framework/ConnectionNotice.h"
#include "app/framework/ImageControllerWithLoadingElement.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "pages/FavouriteStar.h"
#include "pages/RecordConnection.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {

void ShowTexts(TextLocalization* label, const std::vector<LocalizedString>& texts) {
    if (label != nullptr) {
        label->SetLocales(texts, Emphasis::Plain);
        label->SetTextToActualLanguage();
    }
}

}  // namespace

void AddonsListCard::Awake() {
    if (onCardButton != nullptr) {
        onCardButton->OnClick.Subscribe(this, &AddonsListCard::OnCardClick);
    }
}

void AddonsListCard::SetAddonPageData(std::shared_ptr<AddonPageData> record) {
    _addonPageData = std::move(record);
    if (!_addonPageData) {
        return;
    }
    if (favouriteStar != nullptr) {
        favouriteStar->SetRecord(_addonPageData);
    }
    if (downloadedMark != nullptr) {
        ShowDownloadedMark();
        _recordSubscriptions.Add(_addonPageData->AddonLoader().OnSuccessLoadEnd(), this,
                                 &AddonsListCard::ShowDownloadedMark);
    }
    ShowRecordTexts();
    // A name shown from the cache gives way to a newer one its download brings.
    _recordSubscriptions.Add(_addonPageData->OnAddonNameLoaded, this,
                             &AddonsListCard::ShowRecordTexts);
    if (connectionNotice != nullptr) {
        FollowRecordConnection(*connectionNotice, _addonPageData);
    }
    // A reused card must not show the previous record's picture while this one's is fetched.
    if (image != nullptr) {
        image->SetLoadingState();
    }
    // Also a picture shown already is replaced when a newer one arrives.
    _recordSubscriptions.Add(_addonPageData->OnPreviewImageLoaded, this,
                             &AddonsListCard::SetPreviewImage);
    if (_addonPageData->IsPreviewImageLoaded()) {
        SetPreviewImage();
    } else {
        // A card is bound while its list is on screen.
        _addonPageData->SetPriority(AddonPageData::Parts::PreviewImage, TransferPriority::Visible);
        _addonPageData->LoadPreviewImage();
    }
}

void AddonsListCard::ShowRecordTexts() {
    ShowTexts(modNameText, _addonPageData->GetAddonName().Name);
    ShowTexts(modShortDescriptionText, _addonPageData->GetAddonShortDescription().ShortDescription);
}

void AddonsListCard::ToBaseState() {
    Object().SetParent(nullptr, engine::ParentPlacement::KeepLocal);
    OnCardClickEvent.Clear();
    if (connectionNotice != nullptr) {
        connectionNotice->Stop();
    }
    StopWaitingForPreviewImage();
    if (favouriteStar != nullptr) {
        favouriteStar->SetRecord(nullptr);
    }
}

void AddonsListCard::OnDestroy() {
    StopWaitingForPreviewImage();
}

void AddonsListCard::StopWaitingForPreviewImage() {
    if (_addonPageData) {
        _recordSubscriptions.Clear();
        _addonPageData->CancelPreviewImageLoading();
        _addonPageData.reset();
    }
}

void AddonsListCard::ShowDownloadedMark() {
    // One look at the file, when the card is bound or its file has just been prepared.
    const AddonPageData::FileMark mark =
        _addonPageData ? _addonPageData->AddonFileMark() : AddonPageData::FileMark::None;
    downloadedMark->SetActive(mark != AddonPageData::FileMark::None);
    if (mark == AddonPageData::FileMark::None) {
        return;
    }
    auto* label = downloadedMark->Find("Label")->GetComponent<TextLocalization>();
    if (mark == AddonPageData::FileMark::UpdateAvailable) {
        label->SetLocales({{engine::SystemLanguage::English, "Update available"},
                           {engine::SystemLanguage::Indonesian, "Pembaruan tersedia"}},
                          Emphasis::Plain);
    } else {
        label->SetLocales({{engine::SystemLanguage::English, "Downloaded"},
                           {engine::SystemLanguage::Indonesian, "Sudah diunduh"}},
                          Emphasis::Plain);
    }
    label->SetTextToActualLanguage();
}

void AddonsListCard::OnCardClick() {
    if (_addonPageData && !OnCardClickEvent.IsEmpty()) {
        OnCardClickEvent.Raise(_addonPageData);
    }
}

void AddonsListCard::SetPreviewImage() {
    if (_addonPageData) {
        ShowPreviewImage(_addonPageData);
    }
}

// Takes the pointer by value so that the suspended coroutine keeps the record alive, even after
// the card has dropped it.
engine::Task<void> AddonsListCard::ShowPreviewImage(std::shared_ptr<AddonPageData> record) {
    std::shared_ptr<engine::Sprite> sprite = co_await record->GetPreviewImage();
    // The card may have been recycled for another record while the picture was on its way.
    if (record == _addonPageData && image != nullptr) {
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace catalogue
