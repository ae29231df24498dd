#pragma once
// Base of the interstitial and rewarded mediations: serves a format's show requests from its
// units and refuses them while a cooldown runs. Main thread only.

#include <memory>

#include "ads/AdsResult.h"
#include "ads/IAds.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"

namespace catalogue {

class AdMediationBaseClass : public engine::Lifetime {
public:
    virtual ~AdMediationBaseClass() = default;

    // Some unit of the format is loaded.
    virtual bool IsLoaded() const = 0;
    virtual void ShowAd(AdsResultAction resultAction) = 0;
    // Asks every unit to load.
    virtual void LoadAd() = 0;
    virtual void AddToWaterfall(std::shared_ptr<IAds> ads) = 0;

    bool IsCoolDownEnd() const { return _isCoolDownEnd; }
    // Refuses requests for `millieseconds` of unscaled time; the continuation resumes on the main
    // thread. Nothing needs to wait for the returned task.
    engine::Task<void> WaitForCoolDown(int millieseconds);

protected:
    bool _isCoolDownEnd = true;
};

}  // namespace catalogue
