/*
 * Runs the consent view: swaps the text for the switch rows, creates the rows, and passes an
 * accept click on to them. Awake wires the buttons and shows the text with the rows hidden. The
 * page then sets AdsController and calls CreateTogglesForEveryAd, which keeps the rows in _toggles
 * for accept to go through.
 */
#include "ads/ConsentPageElementsContainer.h"

#include "ads/AdsController.h"
#include "ads/AdsToggle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace catalogue {

void ConsentPageElementsContainer::Awake() {
    BaseElementsContainer::Awake();
    settingsButton->OnClick.Subscribe(this, &ConsentPageElementsContainer::ShowToggles);
    settingsButton->OnClick.Subscribe(this, &ConsentPageElementsContainer::HidePreviewText);
    // Subscribed before the page adds its own handler, so the choices are stored by the time the
    // page hears of the click.
    acceptButton->OnClick.Subscribe(this, &ConsentPageElementsContainer::ApplyAllTogglesState);
    ShowPreviewText();
    HideToggles();
}

void ConsentPageElementsContainer::ShowPreviewText() {
    settingsButton->Object().SetActive(true);
    previewTextScrollRect->Object().SetActive(true);
}

void ConsentPageElementsContainer::HidePreviewText() {
    settingsButton->Object().SetActive(false);
    previewTextScrollRect->Object().SetActive(false);
}

void ConsentPageElementsContainer::ShowToggles() {
    togglesScrollRect->Object().SetActive(true);
}

void ConsentPageElementsContainer::HideToggles() {
    togglesScrollRect->Object().SetActive(false);
}

void ConsentPageElementsContainer::ApplyAllTogglesState() {
    for (AdsToggle* row : _toggles) {
        row->ApplyToggleStateToAds();
    }
}

void ConsentPageElementsContainer::CreateTogglesForEveryAd() {
    // Only creates and collects a row; the loop at the end connects it to its network.
    const auto addRow = [this](AdsMediator mediator) {
        engine::GameObject& object = GetScene().Instantiate(toggleTemplate);
        auto* row = object.GetComponent<AdsToggle>();
        if (row == nullptr) {
            throw std::logic_error("the consent page's row template has no AdsToggle");
        }
        row->Mediator = mediator;
        _toggles.push_back(row);
    };
    if (AdsController->GetAdmobController().NeedShowConsentPage()) {
        addRow(AdsMediator::Admob);
    }
    // If neither network needs a choice, _toggles stays empty and accept stores nothing.
    if (AdsController->GetVendorAdsController().NeedShowConsentPage()) {
        addRow(AdsMediator::VendorAds);
    }
    for (AdsToggle* row : _toggles) {
        // Needed before Initialize, which finds the row's controller through this pointer and the
        // Mediator set in addRow.
        row->AdsController = AdsController;
        row->Object().SetParent(&togglesScrollRect->Content()->Object(),
                                engine::ParentPlacement::KeepLocal);
        row->Initialize();
    }
}

void ConsentPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    previewTextScrollRect->SetVerticalNormalizedPosition(0.0f);
    togglesScrollRect->SetVerticalNormalizedPosition(0.0f);
    // Clear drops the page's handler and the view's own alike, so the latter is added back for
    // accept to keep storing the switches.
    acceptButton->OnClick.Clear();
    acceptButton->OnClick.Subscribe(this, &ConsentPageElementsContainer::ApplyAllTogglesState);
}

}  // namespace catalogue
