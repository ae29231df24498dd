#pragma once
// The interstitial waterfall, with the settings' interstitial cooldown. Main thread only.

#include "ads/GeneralAdSettings.h"
#include "ads/WaterfallMediation.h"

namespace catalogue {

class InterAdMediation : public WaterfallMediation {
public:
    explicit InterAdMediation(const GeneralAdSettings& adSettings)
        : WaterfallMediation(adSettings.InterAdCoolDown()) {}
};

}  // namespace catalogue
