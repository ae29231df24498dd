/*
 * Searches the list from the front on every request, so a loaded unit added early wins over later
 * ones. ShowAd wraps the caller's callback to tie the cooldown to the unit's result.
 */
#include "ads/WaterfallMediation.h"

#include <cstdint>

namespace catalogue {

void WaterfallMediation::ShowAd(AdsResultAction resultAction) {
    if (!_isCoolDownEnd) {
        if (resultAction) {
            resultAction(AdsResult::NotReady);
        }
        return;
    }
    if (IAds* unit = LoadedAd()) {
        // Seconds become whole milliseconds: 2.5 gives 2500.
        const int milliseconds = static_cast<std::int32_t>(_adCoolDown * 1000.0f);
        unit->ShowAd([this, watch = Watch(), resultAction = std::move(resultAction),
                      milliseconds](AdsResult result) {
            if (resultAction) {
                resultAction(result);
            }
            // Tested after the callback, which may itself have destroyed this mediation; the
            // duration was captured by value for the same reason.
            if (watch.IsAlive()) {
                WaitForCoolDown(milliseconds);
            }
        });
        return;
    }
    if (resultAction) {
        resultAction(AdsResult::NotReady);
    }
    LoadAd();
}

void WaterfallMediation::LoadAd() {
    for (const auto& unit : _waterfall) {
        unit->LoadAd();
    }
}

void WaterfallMediation::AddToWaterfall(std::shared_ptr<IAds> ads) {
    _waterfall.push_back(std::move(ads));
}

IAds* WaterfallMediation::LoadedAd() const {
    for (const auto& unit : _waterfall) {
        if (unit->IsLoaded()) {
            return unit.get();
        }
    }
    return nullptr;
}

}  // namespace catalogue
