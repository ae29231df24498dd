#pragma once
// The shape the interstitial and rewarded mediations share: units in a fixed order (the
// waterfall, AdMob's first), served first-loaded-first, with a cooldown after each ad's result.
//
// A request during the cooldown is answered NotReady and nothing else happens. Otherwise the
// first loaded unit shows its ad and, whatever result it reports, the caller hears it first and
// then the cooldown starts. With no unit loaded the caller hears NotReady and every unit is asked
// to load again: that is the only retry of a failed load. Main thread only.

#include <list>
#include <memory>

#include "ads/AdMediationBaseClass.h"

namespace catalogue {

class WaterfallMediation : public AdMediationBaseClass {
public:
    bool IsLoaded() const override { return LoadedAd() != nullptr; }
    void ShowAd(AdsResultAction resultAction) override;
    void LoadAd() override;
    void AddToWaterfall(std::shared_ptr<IAds> ads) override;

    // The first loaded unit, or none.
    IAds* LoadedAd() const;
    float CoolDownSeconds() const { return _adCoolDown; }

protected:
    explicit WaterfallMediation(float coolDownSeconds) : _adCoolDown(coolDownSeconds) {}

private:
    std::list<std::shared_ptr<IAds>> _waterfall;
    const float _adCoolDown;
};

}  // namespace catalogue
