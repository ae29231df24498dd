#pragma once
// Builds privacy-policy page views from the scene's template.

#include "ads/PrivacyPolicyPageElementsContainer.h"
#include "app/framework/BaseCreator.h"

namespace catalogue {

class PrivacyPolicyCreator : public BaseCreator<PrivacyPolicyPageElementsContainer> {};

}  // namespace catalogue
