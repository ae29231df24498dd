/*
 * Sets the field before raising the event, so subscribers already read the new choice.
 */
#include "ads/BaseAdController.h"

namespace catalogue {

void BaseAdController::SetIsPersonalizeAds(bool isPersonalizeAds) {
    _isPersonalizeAds = isPersonalizeAds;
    OnPersonalizeAdsChange.Raise(isPersonalizeAds);
}

}  // namespace catalogue
