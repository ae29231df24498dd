#pragma once
// The rewarded-video waterfall, with the settings' rewarded cooldown. Main thread only.

#include "ads/GeneralAdSettings.h"
#include "ads/WaterfallMediation.h"

namespace catalogue {

class VideoAdMediation : public WaterfallMediation {
public:
    explicit VideoAdMediation(const GeneralAdSettings& adSettings)
        : WaterfallMediation(adSettings.VideoAdCoolDown()) {}
};

}  // namespace catalogue
