/*
 * Resets the view for reuse, so that listeners which captured an earlier page are not called for
 * the next one.
 */
#include "ads/PrivacyPolicyPageElementsContainer.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace catalogue {

void PrivacyPolicyPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    backButton->OnClick.Clear();
    applyButton->OnClick.Clear();
    textScrollRect->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace catalogue
