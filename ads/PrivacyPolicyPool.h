#pragma once
// The privacy-policy page's view pool; freed views are kept for the next visit.

#include "ads/PrivacyPolicyPage.h"
#include "app/framework/BasePool.h"

namespace catalogue {

class PrivacyPolicyPool : public BasePool<PrivacyPolicyPageElementsContainer> {
public:
    PrivacyPolicyPool() : BasePool(PrivacyPolicyPage::Pool) {}
};

}  // namespace catalogue
