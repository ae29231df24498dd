#pragma once
// An AdMob-like interstitial: one object for one ad unit, loadable many times. Its events are
// raised on the SDK's own thread (SdkThread), never on the main thread; the loaded flag is read on
// the main thread. A load while one is running is ignored. Main thread only, apart from the
// events.

#include <memory>
#include <string>

#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/admob/AdError.h"
#include "ads/sdk/admob/AdRequest.h"
#include "ads/sdk/admob/FullScreenPresentation.h"
#include "ads/sdk/admob/LoadAdError.h"

namespace sdk::admob {

class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    // Waits until no handler of this ad runs on the SDK's thread; later events are dropped.
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd(const AdRequest& request);
    // True once a load has completed, false again as soon as the ad is shown.
    bool IsLoaded() const;
    void Show();

    SdkEvent<const LoadAdError&>& OnAdFailedToLoad() { return _state->failedToLoad; }
    SdkEvent<>& OnAdClosed() { return _state->closed; }
    SdkEvent<const AdError&>& OnAdFailedToShow() { return _state->failedToShow; }

private:
    struct State : FullScreenLoadState {
        SdkEvent<> closed;
        SdkEvent<const AdError&> failedToShow;
    };

    std::shared_ptr<State> _state;
};

}  // namespace sdk::admob
