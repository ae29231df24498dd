/*
 * Ties one consent row to the network chosen by Mediator. Initialize copies the network's stored
 * choice and name into the row, and ApplyToggleStateToAds writes the switch back, so flipping it
 * changes nothing until then.
 */
#include "ads/AdsToggle.h"

#include <stdexcept>

#include "ads/AdsController.h"
#include "app/framework/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace catalogue {
namespace {
// The message the network lookup has always failed with; reports match on it.
constexpr const char* UnknownMediator = "Неизвестный медиатор рекламы";
}  // namespace

void AdsToggle::Awake() {
    privacyPolicyButton->OnClick.Subscribe(this, &AdsToggle::OpenPrivacyPolicyLink);
}

BaseAdController& AdsToggle::GetMediator() const {
    switch (Mediator) {
        case AdsMediator::Admob:
            return AdsController->GetAdmobController();
        case AdsMediator::VendorAds:
            return AdsController->GetVendorAdsController();
    }
    // Reached when Mediator holds a number outside the enum, such as 2, which a cast or scene data
    // can produce.
    throw std::invalid_argument(UnknownMediator);
}

void AdsToggle::Initialize() {
    // Set without notifying, so filling the row doesn't look like a user's click.
    toggle->SetIsOn(GetMediator().IsPersonalizeAds(), engine::Notify::No);
    switch (Mediator) {
        case AdsMediator::Admob:
            mediatorText->SetText("Admob");
            return;
        case AdsMediator::VendorAds:
            mediatorText->SetText("VendorAds");
            return;
    }
    throw std::invalid_argument(UnknownMediator);
}

void AdsToggle::ApplyToggleStateToAds() {
    GetMediator().SetIsPersonalizeAds(toggle->IsOn());
}

void AdsToggle::OpenPrivacyPolicyLink() {
    LinkOpener::Open(GetMediator().PrivacyPolicyUrl());
}

}  // namespace catalogue
