#pragma once
// One interstitial or rewarded ad unit of one network. Main thread only.

#include "ads/AdsResult.h"

namespace catalogue {

class IAds {
public:
    virtual ~IAds() = default;

    // Keeps exactly one pending callback (a new request replaces one not yet called), calls it at
    // most once on the main thread, forgets it, then requests the next ad. With nothing loaded it
    // shows nothing and reports NotReady. `resultAction` may be empty.
    virtual void ShowAd(AdsResultAction resultAction) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void LoadAd() = 0;
    // First set-up once the network has started; ends by requesting the first ad.
    virtual void Initialize() = 0;
};

}  // namespace catalogue
